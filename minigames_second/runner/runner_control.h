#pragma once
// The runner floor; its behaviour comes with the runner game.
#include "platform/core/component.h"

namespace pd {

class runnerControl : public ComponentOf<runnerControl> {
 public:
  bool withBot = false;
  void startGame() {}
  void setFinish(int /*whatFinish*/) {}
};

}  // namespace pd
