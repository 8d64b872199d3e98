#pragma once
// A restaurant customer's head sensor; its behaviour comes with the restaurant game.
#include "platform/core/component.h"
#include "platform/math/vec.h"
#include "platform/physics/rigidbody.h"

namespace pd {

class headStickControl : public ComponentOf<headStickControl> {
 public:
  Vec3 forceDirect{0};  // direction of the order that hit
  Ref<Rigidbody> headRb;
};

}  // namespace pd
