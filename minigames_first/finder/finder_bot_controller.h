#pragma once
// The finder's computer opponent; its behaviour comes with the finder game.
#include "platform/core/component.h"

namespace pd {

class finderBotController : public ComponentOf<finderBotController> {
 public:
  float moveSpeed = 5;
  void startBot() {}
  void shapeOnHand(Transform* /*whatShape*/) {}
  void shapeOffHand() {}
  void shapeFree(Transform* /*whatShape*/) {}
};

}  // namespace pd
