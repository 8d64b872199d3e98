#pragma once
// Easing curves: progress 0..1 in, eased progress out (Back may overshoot).
namespace pd {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,  // the default of every tween
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
};

float evaluateEase(Ease ease, float t);

}  // namespace pd
