#pragma once
// The restaurant floor; its behaviour comes with the restaurant game.
#include <vector>

#include "core/links/restaurant_links.h"
#include "minigames_second/restaurant/stick_control.h"
#include "platform/core/component.h"

namespace pd {

class burgerControl : public ComponentOf<burgerControl, BurgerFloorLink> {
 public:
  bool withBot = false;
  void startGame() {}
  void reduceCount() override {}
};

}  // namespace pd
