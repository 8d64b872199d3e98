#pragma once
// The catcher's computer opponent; its behaviour comes with the catcher game.
#include "core/links/catcher_links.h"
#include "platform/core/component.h"

namespace pd {

class chickenBotController : public ComponentOf<chickenBotController, ChickenBotLink> {
 public:
  void startBot() {}
  void chickenOnHand(Transform* /*whatChicken*/) override {}
  void chickenOffHand() override {}
};

}  // namespace pd
