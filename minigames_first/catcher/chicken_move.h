#pragma once
// A catcher chicken's mover; its wander, flee and throw come with the catcher game.
#include "core/links/catcher_links.h"
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class chickenMove : public ComponentOf<chickenMove, ChickenMoverLink> {
 public:
  // Thrown along a unit direction.
  void chickenForce(const Vec3& /*whatDirect*/) override {}
};

}  // namespace pd
