#include "boxing/bot_controller.h"

namespace pd {

void BotControllerBoxing::startBot() {
  checkPunch = false;
  isStarted = true;
  forwardMove = false;
}

void BotControllerBoxing::finishFight() {
  isStarted = false;
  stopAllRoutines();
}

}  // namespace pd
