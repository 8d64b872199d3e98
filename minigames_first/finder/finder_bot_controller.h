#pragma once
// The finder's computer opponent; its behaviour comes with the finder game.
#include "platform/core/component.h"

namespace pd {

class finderBotController : public ComponentOf<finderBotController> {
 public:
  void startBot() {}
};

}  // namespace pd
