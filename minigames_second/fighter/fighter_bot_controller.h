#pragma once
// The fighter's computer opponent: it waits a while on its wall, then holds
// its capsule's button for a random time and lets go (holding longer when
// player 1 clings higher). Player 1 starting to aim cuts its wait short.
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class figthCapsuleControl;

class FighterBotController : public ComponentOf<FighterBotController> {
 public:
  bool isStarted = false;
  bool inWaitForJump = false;
  Ref<figthCapsuleControl> fightCapsuleControl;
  Ref<Transform> botTransform, targetTransform;
  float targetHeight = 0;
  float pressTime = 0, minPressTime = 0.3f, maxPressTime = 1.2f;                   // s
  float waitTime = 0, minWaitTime = 1, maxWaitTime = 3;                            // s
  float suddenWaitTime = 0, minSuddenWaitTime = 0.1f, maxSuddenWaitTime = 0.4f;  // s
  RoutineHandle randomMoveCor, pressCor;

  void registerMethods(MethodTable& m) override;

  // Play begins: the first wait-and-leap cycle.
  void startBot();
  // Player 1 has begun to aim.
  void p1ReadyForJump();
  // A fresh wait-and-leap cycle in place of the running one.
  void newJumpCheck();
  void checkTarget();

 private:
  Routine randomMoveCorot();
  Routine pressCorot();
};

}  // namespace pd
