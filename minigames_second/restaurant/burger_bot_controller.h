#pragma once
// The restaurant's computer opponent; its behaviour comes with the restaurant game.
#include "platform/core/component.h"

namespace pd {

class BurgerBotController : public ComponentOf<BurgerBotController> {
 public:
  void startBot() {}
};

}  // namespace pd
