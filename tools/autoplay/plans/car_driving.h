#pragma once
// What the two car plans share: the ground plane's 2-D view of positions,
// and a thumb that sways a little off the way it means to push.
#include <cmath>
#include <cstdint>
#include <random>

#include "platform/math/vec.h"

namespace pd::car_driving {

inline Vec2 flat(const Vec3& v) { return Vec2(v.x, v.z); }

inline Vec2 unit(const Vec2& v) {
  const float m = magnitude(v);
  return m > 1e-4f ? v / m : Vec2(0, 0);
}

inline float cross2(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

class ThumbSway {
 public:
  ThumbSway(uint64_t seed, float wobble, float retargetSeconds)
      : rng_(static_cast<uint32_t>(seed)), wobble_(wobble), retargetSeconds_(retargetSeconds) {}
  // The sway to add this frame: a new random one every `retargetSeconds`.
  Vec2 next(float dt) {
    untilNext_ -= dt;
    if (untilNext_ <= 0) {
      untilNext_ = retargetSeconds_;
      std::uniform_real_distribution<float> u(-wobble_, wobble_);
      sway_ = Vec2(u(rng_), u(rng_));
    }
    return sway_;
  }

 private:
  std::mt19937 rng_;
  float wobble_, retargetSeconds_;
  Vec2 sway_{0, 0};
  float untilNext_ = 0;
};

}  // namespace pd::car_driving
