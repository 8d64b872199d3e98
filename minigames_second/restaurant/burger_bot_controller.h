#pragma once
// The restaurant's computer opponent; its behaviour comes with the restaurant game.
#include "core/links/restaurant_links.h"
#include "platform/core/component.h"

namespace pd {

class BurgerBotController : public ComponentOf<BurgerBotController, BurgerBotLink> {
 public:
  void startBot() {}
};

}  // namespace pd
