#pragma once
// The restaurant floor; its behaviour comes with the restaurant game.
#include <vector>

#include "minigames_second/restaurant/stick_control.h"
#include "platform/core/component.h"

namespace pd {

class burgerControl : public ComponentOf<burgerControl> {
 public:
  bool withBot = false;
  // Ready thrown items per kind, filled by the scene.
  std::vector<Ref<stickControl>> fantaControls, cokeControls, burgerControls;
  void startGame() {}
  void reduceCount() {}
};

}  // namespace pd
