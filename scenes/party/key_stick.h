#pragma once
// The keyboard's share of an on-screen joystick: while any of the steered
// body's move keys is held, the stick points the way the keys say; on
// release it centres once. Touches and scripted players keep the stick the
// rest of the time, so a thumb on the stick is never overridden.
#include "platform/core/component.h"

namespace pd {

class APRController;
class Joystick;

class KeyStick : public ComponentOf<KeyStick> {
 public:
  Ref<Joystick> stick;
  Ref<APRController> body;  // whose key fields steer; unset: the stick is touch only

  void update() override;

 private:
  bool held_ = false;
};

// `stick` steers `body`: the body reads the stick and the stick answers the
// body's keys.
void steerWith(Joystick& stick, APRController& body);

}  // namespace pd
