#pragma once
// The keyboard's share of an on-screen joystick: while any of the steered
// body's (or car's) move keys is held, the stick points the way the keys
// say; on release it centres once. Touches and scripted players keep the
// stick the rest of the time, so a thumb on the stick is never overridden.
#include "platform/core/component.h"
#include "platform/input/key_code.h"

namespace pd {

class APRController;
class CarLink;
class Joystick;

// Four keys that push a stick up, down, left and right.
struct StickKeys {
  KeyCode up = KeyCode::None, down = KeyCode::None, left = KeyCode::None, right = KeyCode::None;
};

class KeyStick : public ComponentOf<KeyStick> {
 public:
  Ref<Joystick> stick;
  Ref<APRController> body;  // whose key fields steer; unset: the car's keys below
  // A car has no keys of its own: the stick answers these, and also
  // `carKeysFor1p` while the car is player 1's against the computer.
  Ref<CarLink> car;
  StickKeys carKeys, carKeysFor1p;

  void update() override;

 private:
  bool held_ = false;
};

// `stick` steers `body`: the body reads the stick and the stick answers the
// body's keys.
void steerWith(Joystick& stick, APRController& body);
// `stick` answers side `side`'s keys for `car`: W A S D for player 1 (and
// the arrows against the computer), the arrows for player 2. The car reads
// the stick itself.
void steerCarWith(Joystick& stick, CarLink& car, int side);

}  // namespace pd
