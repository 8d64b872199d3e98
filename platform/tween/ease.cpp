/*
 * Maps clamped progress through a closed-form curve; up to float rounding, each curve gives 0 at 0
 * and 1 at 1, so a tween's ends do not depend on its ease.
 */
#include "platform/tween/ease.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace pd {

namespace {
constexpr float kBack = 1.70158f;
// InOutBack halves its curve, which would halve the overshoot too; the larger factor restores it
// to about 10 percent, the same as kBack gives InBack and OutBack.
constexpr float kBackInOut = kBack * 1.525f;
}  // namespace

float evaluateEase(Ease ease, float t) {
  t = mathf::clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 + 4 * (t - 1) * (t - 1) * (t - 1);
    case Ease::InSine:
      return 1 - std::cos(t * mathf::PI / 2);
    case Ease::OutSine:
      return std::sin(t * mathf::PI / 2);
    case Ease::InOutSine:
      return -0.5f * (std::cos(mathf::PI * t) - 1);
    case Ease::InBack:
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::InOutBack: {
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((kBackInOut + 1) * u - kBackInOut));
      u -= 2;
      return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
    }
  }
  // Reached only by a value outside the enumerators, which then eases linearly.
  return t;
}

}  // namespace pd
