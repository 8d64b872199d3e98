#pragma once
// The finder's computer opponent; its behaviour comes with the finder game.
#include "core/links/finder_links.h"
#include "platform/core/component.h"

namespace pd {

class finderBotController : public ComponentOf<finderBotController, FinderBotLink> {
 public:
  void startBot() {}
  void shapeOnHand(Transform* /*whatShape*/) override {}
  void shapeOffHand() override {}
  void shapeFree(Transform* /*whatShape*/) override {}
  void bombRagdoll() override {}
  void awakeRagdoll() override {}
};

}  // namespace pd
