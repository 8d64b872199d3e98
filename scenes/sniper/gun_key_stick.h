#pragma once
// The keyboard's share of a sniper gun's on-screen stick: while any of the
// gun's steering keys is held the stick points the way they say (player 1
// against the computer also answers the second set); on release it centres
// once. A thumb on the stick is never overridden.
#include "platform/core/component.h"

namespace pd {

class Joystick;
class gunPressControl;

class GunKeyStick : public ComponentOf<GunKeyStick> {
 public:
  Ref<Joystick> stick;
  Ref<gunPressControl> gun;

  void update() override;

 private:
  bool held_ = false;
};

// `stick` answers `gun`'s steering keys.
void tiltWithKeys(Joystick& stick, gunPressControl& gun);

}  // namespace pd
