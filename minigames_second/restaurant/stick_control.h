#pragma once
// A thrown restaurant order; its sticking and scoring come with the
// restaurant game. The thrower's side, direction and target are set through
// its link.
#include "core/links/restaurant_links.h"
#include "platform/core/component.h"

namespace pd {

class stickControl : public ComponentOf<stickControl, ThrownOrderLink> {};

}  // namespace pd
