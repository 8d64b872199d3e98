#pragma once
// What the party avatar asks of its car in the two car games: start and stop
// it, hand its controls to the driver, mark player 1's car in one-player
// mode, and reach its body.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"

namespace pd {

class CarLink : public Component {
 public:
  bool isStarted = false;   // the car runs
  bool useControls = true;  // the driver may steer
  bool inBot = false;       // one-player mode
  int whatPlayer = 0;       // 1 on player 1's car in one-player mode
  Ref<Rigidbody> carRb;     // the car's body; the body on its object when empty

  Rigidbody* body() const {
    if (Rigidbody* rb = carRb.get()) return rb;
    return gameObject().getComponent<Rigidbody>();
  }
};

}  // namespace pd
