/*
 * Scalar maths in which the wrapping and angle helpers build on each other: repeat folds a value
 * into one period, pingPong and deltaAngle reshape that result, and lerpAngle blends along the
 * turn deltaAngle finds. Angles are in degrees.
 */
#pragma once
// Scalar helpers with the engine's conventions (clamped lerp, sign(0) = 1).
#include <algorithm>
#include <cmath>

namespace pd::mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = INFINITY;

inline float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.0f; }
inline float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// Returning the target itself within the last step prevents overshoot. A negative maxDelta moves
// away from the target.
inline float moveTowards(float cur, float target, float maxDelta) {
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + sign(target - cur) * maxDelta;
}
// Floor, unlike truncation, wraps negatives upwards: repeat(-30, 360) is -30 + 360 = 330. The
// length must not be zero.
inline float repeat(float t, float length) {
  return clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float pingPong(float t, float length) {
  t = repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
// Shortest signed turn, in (-180, 180]: from 350 to 10, -340 wraps to 20.
inline float deltaAngle(float current, float target) {
  float d = repeat(target - current, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}
inline float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }
inline bool approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8.0f);
}
inline int roundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace pd::mathf
