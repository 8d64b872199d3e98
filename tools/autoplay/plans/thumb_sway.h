#pragma once
// A person's thumb does not hold a stick dead straight: a small random
// offset, drawn anew every few tenths of a second, to add to the aim.
#include <cstdint>
#include <random>

#include "platform/math/vec.h"

namespace pd {

class ThumbSway {
 public:
  ThumbSway(uint64_t seed, float wobble, float every)
      : rng_(static_cast<uint32_t>(seed)), wobble_(wobble), every_(every) {}

  // Advances by `dt`; the offset of this frame.
  Vec2 step(float dt) {
    until_ -= dt;
    if (until_ <= 0) {
      std::uniform_real_distribution<float> u(-wobble_, wobble_);
      now_ = Vec2(u(rng_), u(rng_));
      until_ = every_;
    }
    return now_;
  }
  Vec2 now() const { return now_; }

 private:
  std::mt19937 rng_;
  float wobble_, every_;
  Vec2 now_{0, 0};
  float until_ = 0;
};

}  // namespace pd
