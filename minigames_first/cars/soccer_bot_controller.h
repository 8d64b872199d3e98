#pragma once
// The computer's car in soccer and drop; its behaviour comes with the car games.
#include "platform/core/component.h"

namespace pd {

class soccerBotController : public ComponentOf<soccerBotController> {
 public:
  void startBot() {}
  void stopBotCar() {}
};

}  // namespace pd
