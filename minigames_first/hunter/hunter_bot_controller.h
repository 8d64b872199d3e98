#pragma once
// The hunter's computer opponent; its behaviour comes with the hunter game.
#include "platform/core/component.h"

namespace pd {

class hunterBotController : public ComponentOf<hunterBotController> {
 public:
  void startBot() {}
};

}  // namespace pd
