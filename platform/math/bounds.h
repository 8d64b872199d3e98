#pragma once
// Axis-aligned boxes: renderer and collider bounds, the frustum test.
#include <cmath>

#include <glm/glm.hpp>

#include "platform/math/vec.h"

namespace pd {

struct Bounds {
  Vec3 center{0, 0, 0};
  Vec3 extents{0.5f, 0.5f, 0.5f};  // half the size
  Vec3 size() const { return extents * 2.0f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  bool contains(const Vec3& p) const {
    Vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  // The world box around this box carried through `m`.
  Bounds transformed(const glm::mat4& m) const {
    Vec3 c = Vec3(m * Vec4(center, 1));
    Vec3 e(0);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) e[i] += std::abs(m[j][i]) * extents[j];
    return Bounds{c, e};
  }
};

}  // namespace pd
