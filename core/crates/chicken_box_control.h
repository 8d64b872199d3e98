#pragma once
// A barrel (tag "Barrel"): every hitter breaks it, and a chicken runs out.
#include "core/crates/breakable_prop.h"

namespace pd {

class ChickenBoxControl : public ComponentOf<ChickenBoxControl, BreakableProp> {
 public:
  Ref<GameObject> chicken;  // the match controller's chicken template

  void start() override;
  void chickenCheck();
};

}  // namespace pd
