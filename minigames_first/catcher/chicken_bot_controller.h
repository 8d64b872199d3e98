#pragma once
// The catcher's computer opponent; its behaviour comes with the catcher game.
#include "platform/core/component.h"

namespace pd {

class chickenBotController : public ComponentOf<chickenBotController> {
 public:
  void startBot() {}
  void chickenOnHand(Transform* /*whatChicken*/) {}
  void chickenOffHand() {}
};

}  // namespace pd
