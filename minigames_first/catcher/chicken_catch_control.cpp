/*
 * Each goal plays its cage's animation and books the points by a named delayed call, so the bar
 * moves after the shake has begun.
 */
#include "minigames_first/catcher/chicken_catch_control.h"

#include "core/match/game_control.h"
#include "platform/anim/legacy_animation.h"

namespace pd {

// These names must match the strings passed to invoke below.
void chickenCatchControl::registerMethods(MethodTable& m) {
  m.add("waitPoint1", [this] {
    if (GameControl* gc = gameControl.get()) gc->chickenPoint1(whatPoint);
  });
  m.add("waitPoint2", [this] {
    if (GameControl* gc = gameControl.get()) gc->chickenPoint2(whatPoint);
  });
}

void chickenCatchControl::chickenGoal1() {
  if (chickenGoalAnim1) chickenGoalAnim1->play();
  invoke("waitPoint1", 0.3f);
}

void chickenCatchControl::chickenGoal2() {
  if (chickenGoalAnim2) chickenGoalAnim2->play();
  invoke("waitPoint2", 0.3f);
}

}  // namespace pd
