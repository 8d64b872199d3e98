#pragma once
// The two cages: a chicken thrown into one shakes it and, 0.3 s later,
// scores `whatPoint` on that side's bar.
#include "platform/core/component.h"

namespace pd {

class Animation;
class GameControl;

class chickenCatchControl : public ComponentOf<chickenCatchControl> {
 public:
  float whatPoint = 25;  // bar points per delivered chicken
  Ref<Animation> chickenGoalAnim1, chickenGoalAnim2;
  Ref<GameControl> gameControl;

  void chickenGoal1();
  void chickenGoal2();
  void registerMethods(MethodTable& m) override;
};

}  // namespace pd
