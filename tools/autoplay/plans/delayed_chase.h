#pragma once
// Following the nearest of a moving flock as a person does: when the nearest
// one changes (it is suddenly more than a metre from the one followed), the
// thumb keeps its old aim for a reaction time, then turns.
#include <cmath>

#include "core/avatar/flat.h"
#include "platform/math/vec.h"

namespace pd {

// The flat way along `v` as a stick aim (x, z), or none.
inline Vec2 flatUnit(const Vec3& v) {
  const float m = std::sqrt(v.x * v.x + v.z * v.z);
  return m > 1e-4f ? Vec2(v.x / m, v.z / m) : Vec2(0, 0);
}

class DelayedChase {
 public:
  explicit DelayedChase(float reaction) : reaction_(reaction) {}

  // This frame's aim from `me` toward `quarry`.
  Vec2 aim(const Vec3& quarry, const Vec3& me, float dt) {
    if (sqrMagnitude(flat(quarry - chasing_)) > 1) {
      untilTurn_ = reaction_;
      chasing_ = quarry;
    }
    if (untilTurn_ > 0) {
      untilTurn_ -= dt;
      return last_;
    }
    chasing_ = quarry;
    last_ = flatUnit(quarry - me);
    return last_;
  }
  // An aim the plan took otherwise; a turn still pending starts from it.
  Vec2 hold(Vec2 aim) {
    last_ = aim;
    return aim;
  }

 private:
  float reaction_;
  Vec2 last_{0, 0};
  Vec3 chasing_{0};
  float untilTurn_ = 0;
};

}  // namespace pd
