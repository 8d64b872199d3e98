#pragma once
// Rotations with the engine's Euler convention: euler(x, y, z) applies z, then
// x, then y. Joint targets may be non-unit and are never normalised here
// unless a function says it returns a unit rotation.
#include "platform/math/vec.h"

namespace pd {

namespace quat {
inline const Quat identity{1, 0, 0, 0};  // glm order: w, x, y, z
}

Quat euler(float x, float y, float z);
inline Quat euler(const Vec3& e) { return euler(e.x, e.y, e.z); }
// Read back in [0, 360); z is 0 in gimbal lock.
Vec3 eulerAngles(const Quat& q);
Quat angleAxis(float degrees, const Vec3& axis);
// Zero forward gives identity (with a diagnostic); forward parallel to up
// falls back to the shortest turn from +z.
Quat lookRotation(const Vec3& forward, const Vec3& up = vec3::up);
// Same, but keeps `fallback` for a zero forward.
Quat lookRotationOr(const Vec3& forward, const Quat& fallback, const Vec3& up = vec3::up);
Quat fromToRotation(const Vec3& from, const Vec3& to);
Quat inverse(const Quat& q);
Quat normalize(const Quat& q);
Quat slerp(const Quat& a, const Quat& b, float t);
Quat slerpUnclamped(const Quat& a, const Quat& b, float t);
Quat lerp(const Quat& a, const Quat& b, float t);
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float angle(const Quat& a, const Quat& b);
inline float dot(const Quat& a, const Quat& b) { return glm::dot(a, b); }

}  // namespace pd
