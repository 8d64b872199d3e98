#pragma once
// The turret's homing rocket: parked and kinematic until fired, then it
// flies flat towards its target at `rocketForce` and blows up on the first
// avatar part of the other side it passes through; the firing side's own
// avatar is flown through.
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class ParticleRepo;
class PlayerSettings;
class Rigidbody;
class bombPart;

class shapeRocketControl : public ComponentOf<shapeRocketControl> {
 public:
  float rocketForce = 9;  // m/s
  Vec3 rocketDir{0};
  Ref<Transform> baseTransform;  // the turret base: the blast is reckoned from it
  Ref<Transform> target;
  Vec3 hitPos{0};
  Ref<PlayerSettings> playerSettings;
  Ref<ParticleRepo> partRepo;
  Ref<Rigidbody> rb;
  Ref<pd::bombPart> bombPart;
  int whatPlayer = 0;
  bool exploded = false;  // one blast, however many parts it touches in a step

  void setFire(Transform* whatTarget, int whatplayer);
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;

 private:
  void steer();
};

}  // namespace pd
