#pragma once
// Decor of the party scenes: a blinking billboard light and objects that keep
// turning towards a target.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/render/light.h"

namespace pd {

// Blinks one light, chosen when the object starts, off and on for equal
// random spells.
class bilboardControl : public ComponentOf<bilboardControl> {
 public:
  std::vector<Ref<Light>> lights;
  Ref<Light> whatLight;
  float lightTimeMin = 0.2f, lightTimeMax = 1.0f;
  float lightWaitTime = 0;
  RoutineHandle lightCor;

  void start() override;

 private:
  Routine blink();
};

// Turns towards `target` over 2 s, restarted every frame.
class Lookat : public ComponentOf<Lookat> {
 public:
  Ref<GameObject> target;

  void update() override;
};

}  // namespace pd
