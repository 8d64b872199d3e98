#pragma once
// What the shooter avatar asks of the roof shooter: the ground sensor says
// whether the capsule stands and plays the jump dust, a pooled shot carries
// its side and body, and the computer opponent hears when its aim found
// player 1.
#include "platform/core/component.h"
#include "platform/physics/rigidbody.h"

namespace pd {

class GroundSensorLink : public Component {
 public:
  bool isGrounded = false;  // the ground ray hits
  bool isCollided = false;  // touched the ground since it last left it
  virtual void playJumpPart() = 0;
};

class ShotLink : public Component {
 public:
  int whatPlayer = 0;  // the firing side
  Ref<Rigidbody> rb;
};

class ShooterBotLink : public Component {
 public:
  virtual void detectPlayer() = 0;
};

}  // namespace pd
