#pragma once
// Keeps a joystick's knob picture on its handle: where the thumb has pushed
// it, over the base wherever a following joystick has moved that.
#include "platform/core/component.h"

namespace pd {

class Joystick;

class JoystickKnob : public ComponentOf<JoystickKnob> {
 public:
  Ref<Joystick> stick;
  void lateUpdate() override;
};

}  // namespace pd
