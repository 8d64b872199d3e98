#pragma once
// What the party avatar asks of the catcher: its computer opponent is told
// when it picks up and throws a chicken, and the thrown chicken's mover flies
// it into the cage.
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class ChickenBotLink : public Component {
 public:
  virtual void chickenOnHand(Transform* whatChicken) = 0;
  virtual void chickenOffHand() = 0;
};

class ChickenMoverLink : public Component {
 public:
  // Thrown along a unit direction.
  virtual void chickenForce(const Vec3& whatDirect) = 0;
};

}  // namespace pd
