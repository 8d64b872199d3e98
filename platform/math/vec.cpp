/*
 * Angle, projection and stepping helpers for Vec3 that guard their divisions against zero lengths.
 * Directions passed to them need not be unit length.
 */
#include "platform/math/vec.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace pd {

float angle(const Vec3& a, const Vec3& b) {
  float denom = std::sqrt(sqrMagnitude(a) * sqrMagnitude(b));
  if (denom < 1e-15f) return 0.0f;
  float c = mathf::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f);
  return std::acos(c) * mathf::Rad2Deg;
}

float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  float a = angle(from, to);
  // The axis picks the positive side: right to up about forward is +90, and the reverse is -90.
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -a : a;
}

Vec3 projectOnPlane(const Vec3& v, const Vec3& n) {
  float n2 = glm::dot(n, n);
  // With no usable normal v comes back whole, while project returns zero, so the two parts still
  // add up to v.
  if (n2 < 1.1754944e-38f) return v;
  return v - n * (glm::dot(v, n) / n2);
}

Vec3 project(const Vec3& v, const Vec3& onNormal) {
  float n2 = glm::dot(onNormal, onNormal);
  if (n2 < 1.1754944e-38f) return Vec3(0);
  return onNormal * (glm::dot(v, onNormal) / n2);
}

Vec3 clampMagnitude(const Vec3& v, float maxLength) {
  float m2 = glm::dot(v, v);
  if (m2 > maxLength * maxLength) return v / std::sqrt(m2) * maxLength;
  return v;
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  Vec3 d = target - current;
  float m = glm::length(d);
  // The zero test matters for a negative maxDelta, where equal points would otherwise divide by
  // zero.
  if (m <= maxDelta || m == 0.0f) return target;
  return current + d / m * maxDelta;
}

Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * mathf::clamp01(t); }

}  // namespace pd
