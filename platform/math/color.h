/*
 * A plain float RGBA value whose channels are stored without clamping, so they can lie outside
 * 0..1. Equality and blending work on all four channels alike, alpha included.
 */
#pragma once
// RGBA colour in floats; equality is the engine's near-equality.
#include <cstdint>

namespace pd {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color fromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  // Compares the squared distance over the four channels, so colours less than about 1e-5 apart
  // are equal. One byte step is 1/255, about 0.0039, so different byte colours stay distinct.
  friend bool operator==(const Color& x, const Color& y) {
    float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
  }
};

inline Color lerp(const Color& a, const Color& b, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

}  // namespace pd
