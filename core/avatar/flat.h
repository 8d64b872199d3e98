#pragma once
// The horizontal part of a vector: avatars turn and push in the ground plane.
#include "platform/math/vec.h"

namespace pd {

inline Vec3 flat(const Vec3& v) { return Vec3(v.x, 0, v.z); }

}  // namespace pd
