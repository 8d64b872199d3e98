#pragma once
// A catcher chicken's mover; its wander, flee and throw come with the catcher game.
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class chickenMove : public ComponentOf<chickenMove> {
 public:
  // Thrown along a unit direction.
  void chickenForce(const Vec3& /*whatDirect*/) {}
};

}  // namespace pd
