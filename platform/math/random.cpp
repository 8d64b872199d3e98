/*
 * Shapes raw generator output into ranges, points and rotations. Every draw advances the same
 * stream, and the rejection loops take a varying number, so adding or reordering calls changes all
 * later results for a seed.
 */
#include "platform/math/random.h"

#include <cmath>

#include "platform/math/quat.h"

namespace pd {

int Random::rangeInt(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widening first keeps the subtraction from overflowing when the range covers nearly all ints.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<int64_t>(next() % span));
}

float Random::rangeFloat(float min, float max) {
  // 24 random bits over [0, 2^24] so both ends can come up.
  float u = static_cast<float>(next() % 16777217u) / 16777216.0f;
  return min + (max - min) * u;
}

Vec3 Random::insideUnitSphere() {
  // Rejecting points outside the ball keeps the density even.
  for (;;) {
    Vec3 v(rangeFloat(-1, 1), rangeFloat(-1, 1), rangeFloat(-1, 1));
    if (sqrMagnitude(v) <= 1.0f) return v;
  }
}

Vec2 Random::insideUnitCircle() {
  for (;;) {
    Vec2 v(rangeFloat(-1, 1), rangeFloat(-1, 1));
    if (glm::dot(v, v) <= 1.0f) return v;
  }
}

Quat Random::rotationUniform() {
  float u1 = value(), u2 = value() * 6.2831853f, u3 = value() * 6.2831853f;
  float a = std::sqrt(1 - u1), b = std::sqrt(u1);
  return normalize(Quat(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)));
}

}  // namespace pd
