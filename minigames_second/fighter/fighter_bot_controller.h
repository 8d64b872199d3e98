#pragma once
// The fighter's computer opponent; its behaviour comes with the fighter game.
#include "platform/core/component.h"

namespace pd {

class FighterBotController : public ComponentOf<FighterBotController> {
 public:
  void startBot() {}
};

}  // namespace pd
