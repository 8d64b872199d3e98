#pragma once
// The fighter referee; its behaviour comes with the fighter game.
#include "minigames_second/fighter/wall_color_control.h"
#include "platform/core/component.h"

namespace pd {

class fighterControl : public ComponentOf<fighterControl> {
 public:
  bool withBot = false;
  Ref<pd::wallColorControl> wallColorControl;
  void startGame() {}
  void resetPosForNextFight() {}
  void closeBonusForOver() {}
};

}  // namespace pd
