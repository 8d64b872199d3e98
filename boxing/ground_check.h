#pragma once
// A boxer's foot sensor: landing on and leaving a "Ground" collider, with
// dust for a hard landing, and the "Corner" zones for the computer's brain.
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class playerControllerBoxing;
class BotControllerBoxing;
class Rigidbody;

class groundCheckBoxing : public ComponentOf<groundCheckBoxing> {
 public:
  bool isGrounded = false;
  Vec3 cont{0};      // last landing point
  Ref<playerControllerBoxing> playercontrol;
  Ref<Rigidbody> rb;  // whose speed makes the dust
  float colVel = 0;   // landing speed (m/s)
  float maxVel = 0;   // dust above this landing speed
  Ref<BotControllerBoxing> botController;  // optional

  void onCollisionEnter(const Collision& c) override;
  void onCollisionExit(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

}  // namespace pd
