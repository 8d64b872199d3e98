#pragma once
// The sniper's computer opponent; its behaviour comes with the sniper game.
#include "platform/core/component.h"

namespace pd {

class SniperBotController : public ComponentOf<SniperBotController> {
 public:
  void startBot() {}
};

}  // namespace pd
