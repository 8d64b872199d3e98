/*
 * Builds the offset lists behind punches and shakes and samples them. Both builders size the list
 * with swingCount, fill all but the last point with swings, then append zero. at() gives every
 * point an equal share of progress.
 */
#include "platform/tween/shake_path.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"
#include "platform/math/quat.h"

namespace pd::tween {

namespace {
// 0.5 s at vibrato 10 gives 5 points. The minimum of 2 leaves one swing plus the closing zero, and
// keeps the n - 1 divisor in the decay above zero.
int swingCount(float duration, int vibrato) {
  return std::max(2, static_cast<int>(static_cast<float>(std::max(vibrato, 1)) * std::max(duration, 0.0f)));
}
}  // namespace

Vec3 OffsetPath::at(float p) const {
  if (points.empty()) return Vec3(0);
  p = mathf::clamp01(p);
  float slot = p * static_cast<float>(points.size());
  // At p = 1 with 5 points slot is 5, so the index is held at 4 and the fraction becomes 1, which
  // lands on the last point.
  int i = std::min(static_cast<int>(slot), static_cast<int>(points.size()) - 1);
  Vec3 from = i == 0 ? Vec3(0) : points[static_cast<size_t>(i - 1)];
  return lerpUnclamped(from, points[static_cast<size_t>(i)], slot - static_cast<float>(i));
}

OffsetPath punchPath(const Vec3& punch, float duration, int vibrato, float elasticity) {
  elasticity = mathf::clamp01(elasticity);
  int n = swingCount(duration, vibrato);
  OffsetPath path;
  for (int i = 0; i < n - 1; ++i) {
    float decay = 1.0f - static_cast<float>(i) / static_cast<float>(n - 1);
    // For n = 5 and elasticity 0.5 the factors are 1, -0.375, 0.5, -0.125, then the closing zero.
    path.points.push_back(i % 2 == 0 ? punch * decay : -punch * decay * elasticity);
  }
  path.points.push_back(Vec3(0));
  return path;
}

OffsetPath shakePath(Random& rng, const Vec3& strength, float duration, int vibrato, float randomness,
                     bool fadeOut, ShakeRandomness mode) {
  int n = swingCount(duration, vibrato);
  randomness = mathf::clamp(randomness, 0.0f, 180.0f);
  OffsetPath path;
  Vec3 dir = normalized(rng.insideUnitSphere());
  if (sqrMagnitude(dir) < 0.5f) dir = vec3::right;
  for (int i = 0; i < n - 1; ++i) {
    float decay = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
    path.points.push_back(dir * strength * decay);
    // Next swing roughly opposite, turned by up to `randomness` degrees.
    float turn = mode == ShakeRandomness::Full ? rng.rangeFloat(-randomness, randomness) : randomness * 0.5f;
    Vec3 axis = normalized(cross(dir, rng.insideUnitSphere()));
    if (sqrMagnitude(axis) < 0.5f) axis = normalized(cross(dir, vec3::up));
    // Reached when dir is also parallel to up, where both cross products vanish.
    if (sqrMagnitude(axis) < 0.5f) axis = vec3::forward;
    // The axis is perpendicular to dir, so the new direction lies exactly `turn` degrees from the
    // reverse.
    dir = normalized(angleAxis(turn, axis) * -dir);
  }
  path.points.push_back(Vec3(0));
  return path;
}

}  // namespace pd::tween
