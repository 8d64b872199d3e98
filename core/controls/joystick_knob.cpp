/*
 * Places the knob at the base centre plus the handle offset in lateUpdate, keeping its own depth.
 */
#include "core/controls/joystick_knob.h"

#include "platform/core/transform.h"
#include "platform/input/joystick.h"

namespace pd {

void JoystickKnob::lateUpdate() {
  Joystick* js = stick.get();
  if (!js) return;
  const Vec2 at = js->baseCentre() + js->handleOffset();
  transform().setPosition({at.x, at.y, transform().position().z});
}

}  // namespace pd
