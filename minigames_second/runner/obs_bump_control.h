#pragma once
// On an obstacle's collider: an avatar part it runs into is bumped away
// from it (the body's own bump guards against repeats within 0.2 s).
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class APRController;

class obsBumpControl : public ComponentOf<obsBumpControl> {
 public:
  Ref<APRController> aprController;  // the avatar bumped last
  Vec3 contactPoint{0}, contactNormal{0};

  void onCollisionEnter(const Collision& c) override;
};

}  // namespace pd
