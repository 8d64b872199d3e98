#pragma once
// The restaurant floor; its behaviour comes with the restaurant game.
#include "platform/core/component.h"

namespace pd {

class burgerControl : public ComponentOf<burgerControl> {
 public:
  bool withBot = false;
  void startGame() {}
};

}  // namespace pd
