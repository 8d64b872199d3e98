#pragma once
// The runner's computer opponent; its behaviour comes with the runner game.
#include "platform/core/component.h"

namespace pd {

class RunnerBotController : public ComponentOf<RunnerBotController> {
 public:
  void startBot() {}
};

}  // namespace pd
