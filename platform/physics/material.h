#pragma once
// Surface response of a collider. When two colliders meet, each value is
// combined with the higher-priority mode of the two (Average < Minimum <
// Multiply < Maximum).
namespace pd {

enum class CombineMode { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

struct PhysicMaterial {
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
  CombineMode frictionCombine = CombineMode::Average;
  CombineMode bounceCombine = CombineMode::Average;
};

inline float combine(float a, float b, CombineMode ma, CombineMode mb) {
  CombineMode m = static_cast<int>(ma) > static_cast<int>(mb) ? ma : mb;
  switch (m) {
    case CombineMode::Minimum: return a < b ? a : b;
    case CombineMode::Multiply: return a * b;
    case CombineMode::Maximum: return a > b ? a : b;
    case CombineMode::Average: break;
  }
  return 0.5f * (a + b);
}

}  // namespace pd
