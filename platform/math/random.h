#pragma once
// One seeded game stream, so a seed replays a match exactly.
#include <cstdint>
#include <random>

#include "platform/math/vec.h"

namespace pd {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { this->seed(seed); }
  void seed(uint64_t s) { engine_.seed(s); }
  // [min, maxExclusive); returns min when the range is empty.
  int rangeInt(int min, int maxExclusive);
  // [min, max], both ends included.
  float rangeFloat(float min, float max);
  float value() { return rangeFloat(0.0f, 1.0f); }
  Vec3 insideUnitSphere();
  Vec2 insideUnitCircle();
  Quat rotationUniform();

 private:
  uint32_t next() { return static_cast<uint32_t>(engine_()); }
  std::mt19937 engine_;
};

}  // namespace pd
