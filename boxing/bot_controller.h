#pragma once
// The computer boxer's brain. Only what the fighter calls exists yet (start,
// stop and the two sensor flags it keeps); the decisions and loops come with
// the boxing bot.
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

  // From the fighter's startGame.
  void startBot();
  // Knock-out or end of the round: the brain stops for good.
  void finishFight();
};

}  // namespace pd
