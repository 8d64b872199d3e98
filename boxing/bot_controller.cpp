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

// The guard after blows comes with the brain's decisions.
void BotControllerBoxing::takePunch() {}

}  // namespace pd
