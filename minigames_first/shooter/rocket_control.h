#pragma once
// A pooled shooter projectile; its hits and explosions come with the shooter
// game. The firing side and the body are its link's.
#include "core/links/shooter_links.h"
#include "platform/core/component.h"

namespace pd {

class RocketControl : public ComponentOf<RocketControl, ShotLink> {};

}  // namespace pd
