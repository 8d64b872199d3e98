#pragma once
// A thrown restaurant order; its sticking and scoring come with the restaurant game.
#include "platform/core/component.h"
#include "platform/math/vec.h"
#include "platform/physics/rigidbody.h"

namespace pd {

class stickControl : public ComponentOf<stickControl> {
 public:
  int whatPlayer = 0;     // the thrower's side
  Vec3 forceDirection{0};  // from the hand to the customer
  Ref<Rigidbody> whatHeadRb;  // the head it was thrown at
};

}  // namespace pd
