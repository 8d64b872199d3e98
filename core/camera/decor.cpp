/*
 * Blinks a billboard light and keeps objects turning towards a target. The light is picked once in
 * start; blink then runs one off-and-on cycle and starts itself again, while Lookat issues a fresh
 * tween each frame.
 */
#include "core/camera/decor.h"

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/tween/transform_tweens.h"

namespace pd {

void bilboardControl::start() {
  if (lights.empty()) {
    log::debug("decor", "'" + gameObject().name + "' has no lights to blink");
    return;
  }
  whatLight = lights[engine().random().rangeInt(0, static_cast<int>(lights.size()))];
  lightCor = startRoutine(blink());
}

Routine bilboardControl::blink() {
  lightWaitTime = engine().random().rangeFloat(lightTimeMin, lightTimeMax);
  if (whatLight) whatLight->setEnabled(false);
  co_await waitSeconds(lightWaitTime);
  if (whatLight) whatLight->setEnabled(true);
  co_await waitSeconds(lightWaitTime);
  // Starting anew draws another wait for each cycle: a draw of 0.5 means 0.5 s off, then 0.5 s on.
  lightCor = startRoutine(blink());
}

void Lookat::update() {
  if (!target) return;
  // One running turn at a time: each frame's tween replaces the last.
  tween::replaceTween(tween::lookAt(transform(), target->transform().position(), 2));
}

}  // namespace pd
