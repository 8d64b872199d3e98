#pragma once
// Vector types and the vector helpers game code leans on. The frame is
// left-handed, y up, z forward; the formulas are the plain ones, which give
// that frame's results when read with x right.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace pd {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

namespace vec3 {
inline constexpr Vec3 zero{0, 0, 0};
inline constexpr Vec3 one{1, 1, 1};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};
}  // namespace vec3

inline float magnitude(const Vec3& v) { return glm::length(v); }
inline float sqrMagnitude(const Vec3& v) { return glm::dot(v, v); }
inline float magnitude(const Vec2& v) { return glm::length(v); }

// Short vectors normalise to zero instead of NaN.
inline Vec3 normalized(const Vec3& v) {
  float m = glm::length(v);
  return m > 1e-5f ? v / m : Vec3(0);
}
inline Vec2 normalized(const Vec2& v) {
  float m = glm::length(v);
  return m > 1e-5f ? v / m : Vec2(0);
}

inline float distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }
inline float dot(const Vec3& a, const Vec3& b) { return glm::dot(a, b); }
inline Vec3 cross(const Vec3& a, const Vec3& b) { return glm::cross(a, b); }

// Angle in degrees; zero when either vector is (nearly) zero.
float angle(const Vec3& a, const Vec3& b);
float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
Vec3 projectOnPlane(const Vec3& v, const Vec3& n);
Vec3 project(const Vec3& v, const Vec3& onNormal);
inline Vec3 reflect(const Vec3& d, const Vec3& n) { return d - 2.0f * glm::dot(d, n) * n; }
Vec3 clampMagnitude(const Vec3& v, float maxLength);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);
Vec3 lerp(const Vec3& a, const Vec3& b, float t);
inline Vec3 lerpUnclamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
inline Vec3 scale(const Vec3& a, const Vec3& b) { return a * b; }

}  // namespace pd
