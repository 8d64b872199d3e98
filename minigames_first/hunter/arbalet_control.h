#pragma once
// A hunter's crossbow; its firing loops come with the hunter game.
#include "platform/core/component.h"

namespace pd {

class arbaletControl : public ComponentOf<arbaletControl> {};

}  // namespace pd
