#pragma once
// The shooter's computer opponent; its behaviour comes with the shooter game.
#include "core/links/shooter_links.h"
#include "platform/core/component.h"

namespace pd {

class ShooterBotController : public ComponentOf<ShooterBotController, ShooterBotLink> {
 public:
  void startBot() {}
  // Its aiming ray found player 1.
  void detectPlayer() override {}
};

}  // namespace pd
