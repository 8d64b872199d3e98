#pragma once
// Offsets for punches and shakes: a list of points visited in equal time
// slices from a zero offset, ending back on zero, so the value ends where it
// began.
#include <vector>

#include "platform/math/random.h"
#include "platform/math/vec.h"

namespace pd::tween {

enum class ShakeRandomness { Full, Harmonic };

struct OffsetPath {
  std::vector<Vec3> points;  // the last one is zero
  Vec3 at(float p) const;   // p in 0..1; outside is clamped
};

// Swings along `punch`, back past the start by `elasticity` (0..1), decaying.
OffsetPath punchPath(const Vec3& punch, float duration, int vibrato, float elasticity);
// Random directions within `randomness` degrees of the reverse of the last.
OffsetPath shakePath(Random& rng, const Vec3& strength, float duration, int vibrato, float randomness,
                     bool fadeOut, ShakeRandomness mode);

}  // namespace pd::tween
