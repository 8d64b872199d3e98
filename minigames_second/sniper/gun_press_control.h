#pragma once
// A sniper gun; its behaviour comes with the sniper game.
#include "platform/core/component.h"

namespace pd {

class gunPressControl : public ComponentOf<gunPressControl> {
 public:
  bool isStarted = false;
  void setWinner() {}
  void setLoser() {}
};

}  // namespace pd
