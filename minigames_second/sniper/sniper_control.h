#pragma once
// The sniper game's controller; its behaviour comes with the sniper game.
#include "platform/core/component.h"

namespace pd {

class sniperControl : public ComponentOf<sniperControl> {
 public:
  bool withBot = false;
  void startGame() {}
};

}  // namespace pd
