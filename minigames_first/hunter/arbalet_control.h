#pragma once
// A hunter's crossbow; its firing loops come with the hunter game.
#include "platform/core/component.h"

namespace pd {

class arbaletControl : public ComponentOf<arbaletControl> {
 public:
  bool fireefect = false;  // arrows fired now show their fire effect
};

}  // namespace pd
