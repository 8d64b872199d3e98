#pragma once
// A pooled shooter projectile; its hits and explosions come with the shooter game.
#include "platform/core/component.h"
#include "platform/physics/rigidbody.h"

namespace pd {

class RocketControl : public ComponentOf<RocketControl> {
 public:
  int whatPlayer = 0;  // the firing side
  Ref<Rigidbody> rb;
};

}  // namespace pd
