#pragma once
// Lights are recorded for a later window renderer; `enabled` is the
// component's own flag.
#include "platform/core/component.h"
#include "platform/math/color.h"

namespace pd {

enum class LightType { Directional, Point, Spot };

class Light final : public ComponentOf<Light> {
 public:
  LightType type = LightType::Point;
  Color color = Color::white();
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;
};

}  // namespace pd
