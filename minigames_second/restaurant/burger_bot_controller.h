#pragma once
// The restaurant's computer opponent; its behaviour comes with the restaurant game.
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class BurgerBotController : public ComponentOf<BurgerBotController> {
 public:
  bool stickControlled = false;
  // The serving turn toward a customer.
  bool isClosePinata = false;
  Ref<Transform> closestPinata;
  void startBot() {}
};

}  // namespace pd
