#pragma once
// The computer boxer's brain. Only what the fighter and its hit controller
// call exists yet (start, stop, the two sensor flags it keeps, the blows it
// took); the decisions and loops come with the boxing bot.
#include "platform/core/component.h"

namespace pd {

class playerControllerBoxing;

class BotControllerBoxing : public ComponentOf<BotControllerBoxing> {
 public:
  Ref<playerControllerBoxing> controller;
  bool isStarted = false;
  bool checkPunch = false;
  bool forwardMove = false;
  bool isGrounded = false;  // the fighter's landed state
  bool onCorner = false;    // the fighter's foot sensor is in a "Corner" trigger
  int hitTakeCount = 0;     // blows taken, kept by the hit controller

  // From the fighter's startGame.
  void startBot();
  // Knock-out or end of the round: the brain stops for good.
  void finishFight();
  // The fighter's full super charge was spent or lost.
  void takePunch();
};

}  // namespace pd
