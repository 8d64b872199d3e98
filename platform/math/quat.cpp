/*
 * Builds, reads back and blends rotations stored as w, x, y, z. Construction goes through
 * axisRotation or a normalised quaternion, and the blends normalise their inputs first, so
 * non-unit arguments are accepted there. Degenerate input, such as a zero axis or a zero
 * quaternion, yields identity or a caller's fallback rather than NaN. Public angles are degrees;
 * radians appear only inside the trigonometry.
 */
#include "platform/math/quat.h"

#include <cmath>

#include "platform/diag/log.h"
#include "platform/math/mathf.h"

namespace pd {

namespace {
// A quaternion holds the half angle: 90 degrees about up gives w = y = 0.7071. The axis must be
// unit length or the result is not a unit rotation.
Quat axisRotation(float degrees, Vec3 unitAxis) {
  float h = degrees * mathf::Deg2Rad * 0.5f;
  float s = std::sin(h);
  return Quat(std::cos(h), unitAxis.x * s, unitAxis.y * s, unitAxis.z * s);
}

float wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative remainder plus 360 can round to exactly 360, which would break the half-open
  // range.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
}  // namespace

Quat euler(float x, float y, float z) {
  return axisRotation(y, vec3::up) * axisRotation(x, vec3::right) * axisRotation(z, vec3::forward);
}

// Inverts euler() by reading x from one matrix entry, then y and z from ratios that share the
// factor cos(x).
Vec3 eulerAngles(const Quat& qIn) {
  Quat q = normalize(qIn);
  // Rotation matrix entries of R = Ry * Rx * Rz.
  float m12 = 2.0f * (q.y * q.z - q.w * q.x);  // row 1, col 2 = -sin(x)
  // Rounding can push the sine just past 1, where asin returns NaN.
  float sx = mathf::clamp(-m12, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.999999f) {
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    y = std::atan2(m02, m22);
    z = std::atan2(m10, m11);
  } else {
    // Gimbal lock: fold z into y.
    float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    // With x at 90 degrees only y - z can be recovered, and at -90 only y + z. So euler(90, 50,
    // 20) reads back as about (90, 30, 0), the same rotation.
    y = std::atan2(-m20, m00);
    z = 0.0f;
  }
  return Vec3(wrap360(x * mathf::Rad2Deg), wrap360(y * mathf::Rad2Deg), wrap360(z * mathf::Rad2Deg));
}

Quat angleAxis(float degrees, const Vec3& axis) {
  Vec3 a = normalized(axis);
  if (a == Vec3(0)) return quat::identity;
  return axisRotation(degrees, a);
}

Quat fromToRotation(const Vec3& from, const Vec3& to) {
  Vec3 f = normalized(from), t = normalized(to);
  if (f == Vec3(0) || t == Vec3(0)) return quat::identity;
  float d = glm::dot(f, t);
  if (d > 0.999999f) return quat::identity;
  if (d < -0.999999f) {
    Vec3 axis = glm::cross(vec3::right, f);
    // Opposite vectors have a zero cross product, so any perpendicular axis serves. Right fails
    // when f lies along x, and up then takes over.
    if (sqrMagnitude(axis) < 1e-6f) axis = glm::cross(vec3::up, f);
    return axisRotation(180.0f, normalized(axis));
  }
  Vec3 c = glm::cross(f, t);
  // For an angle A, w = 1 + cos A and the vector part has length sin A; normalising turns these
  // into cos(A/2) and sin(A/2) without trigonometry.
  return normalize(Quat(1.0f + d, c.x, c.y, c.z));
}

Quat lookRotationOr(const Vec3& forward, const Quat& fallback, const Vec3& up) {
  Vec3 f = normalized(forward);
  if (f == Vec3(0)) return fallback;
  Vec3 r = glm::cross(up, f);
  if (sqrMagnitude(r) < 1e-12f) return fromToRotation(vec3::forward, f);
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return normalize(glm::quat_cast(m));
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  if (normalized(forward) == Vec3(0)) {
    log::debug("math", "look rotation of a zero vector; using identity");
    return quat::identity;
  }
  return lookRotationOr(forward, quat::identity, up);
}

// Dividing the conjugate by the squared length makes this the true inverse for non-unit input too.
Quat inverse(const Quat& q) {
  float n = glm::dot(q, q);
  if (n <= 0.0f) return quat::identity;
  return Quat(q.w / n, -q.x / n, -q.y / n, -q.z / n);
}

Quat normalize(const Quat& q) {
  float n = std::sqrt(glm::dot(q, q));
  if (n < 1e-12f) return quat::identity;
  return Quat(q.w / n, q.x / n, q.y / n, q.z / n);
}

Quat slerpUnclamped(const Quat& aIn, const Quat& bIn, float t) {
  Quat a = normalize(aIn), b = normalize(bIn);
  float c = glm::dot(a, b);
  if (c < 0) {
    // q and -q are the same rotation; flipping one sign makes the blend take the shorter arc.
    b = -b;
    c = -c;
  }
  // Nearly equal rotations make sin(th) approach zero, so a normalised linear blend avoids the
  // unstable division below.
  if (c > 0.9995f) return normalize(Quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t,
                                         a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
  float th = std::acos(c);
  float s = std::sin(th);
  float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return normalize(Quat(a.w * wa + b.w * wb, a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb));
}

Quat slerp(const Quat& a, const Quat& b, float t) { return slerpUnclamped(a, b, mathf::clamp01(t)); }

Quat lerp(const Quat& aIn, const Quat& bIn, float t) {
  t = mathf::clamp01(t);
  Quat a = normalize(aIn), b = normalize(bIn);
  if (glm::dot(a, b) < 0) b = -b;
  return normalize(Quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                        a.z + (b.z - a.z) * t));
}

float angle(const Quat& a, const Quat& b) {
  float d = std::fabs(glm::dot(normalize(a), normalize(b)));
  d = std::min(d, 1.0f);
  // Differences below about 0.16 degrees count as zero, which makes rotateTowards finish exactly
  // on its target.
  return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * mathf::Rad2Deg;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  float a = angle(from, to);
  if (a == 0.0f) return normalize(to);
  // The step becomes a fraction of the whole turn: 30 of 90 degrees is t = 1/3. The cap at 1
  // prevents overshoot.
  return slerpUnclamped(from, to, std::min(1.0f, maxDegrees / a));
}

}  // namespace pd
