#pragma once
// Keeps the shooter's capsule upright by torque about its local x axis (the
// game is seen from the side, so that is the only tilt that matters), adds
// extra fall in the air, and says when a jump is allowed.
#include "core/links/link_ref.h"
#include "platform/core/component.h"

namespace pd {

class Rigidbody;
class groundCheck;
class GroundSensorLink;

class torqController : public ComponentOf<torqController> {
 public:
  int whatPlayer = 1;  // the balance runs for sides 1 and 2 only
  Ref<Rigidbody> rb;
  LinkRef<pd::groundCheck, GroundSensorLink> groundCheck;
  // Degrees: dead band, strong-correction threshold, largest tilt for a jump.
  float minRot = 4, maxRot = 25, jumpRot = 20;
  // Angular accelerations: normal, strong, strong while nearly still.
  float torqForce = 20, maxTorqForce = 40, heavyTorqForce = 60;
  // Extra downward force in the air while rising, and while falling.
  float gravityForceNormal = 10, gravityForceHigh = 25;

  float currrentRot = 0;  // signed tilt, -180..180
  bool canJump = false;
  bool inHit = false;

  // Pauses the balance for half a second.
  void wasHit();
  // Signed acceleration about local +x that corrects `tilt` (degrees) at
  // `angularSpeed` (rad/s); zero inside the dead band.
  float correctionFor(float tilt, float angularSpeed) const;

  void update() override;
  void lateUpdate() override;
  void fixedUpdate() override;
  void registerMethods(MethodTable& t) override;

 private:
  void correctTilt();
  void endHit() { inHit = false; }
};

}  // namespace pd
