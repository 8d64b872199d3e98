#pragma once
// The shooter's computer opponent; its behaviour comes with the shooter game.
#include "platform/core/component.h"

namespace pd {

class ShooterBotController : public ComponentOf<ShooterBotController> {
 public:
  void startBot() {}
  // Its aiming ray found player 1.
  void detectPlayer() {}
};

}  // namespace pd
