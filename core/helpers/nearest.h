#pragma once
// The nearest of a scene's places to a point; empty slots are skipped.
#include <limits>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace pd {

inline Transform* nearestTo(const Vec3& from, const std::vector<Ref<Transform>>& places) {
  Transform* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const Ref<Transform>& p : places) {
    if (!p) continue;
    const float d = sqrMagnitude(p->position() - from);
    if (d < bestDistance) {
      bestDistance = d;
      best = p.get();
    }
  }
  return best;
}

}  // namespace pd
