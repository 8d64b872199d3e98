#pragma once
// The two layout toggles of the settings panel (fixed joysticks, mirrored
// sides) and their first-run defaults.
#include "platform/core/component.h"

namespace pd {

class Toggle;

class JoystickSettings : public ComponentOf<JoystickSettings> {
 public:
  bool FixedJoystick = false;
  bool JoystickLeftRight = false;
  Ref<Toggle> FixedJoystickToogle, JoystickLeftRightToogles;

  void start() override;
  void update() override;
  void registerMethods(MethodTable& m) override;
  void fixedJoystickToogle();
  void JoystickLeftRightToogle();
};

}  // namespace pd
