#pragma once
// A chicken let out of a barrel or crate: a walker hops about and turns on
// landing; a flyer jumps up and flaps away until it leaves the view.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class Rigidbody;
class Animation;
class AudioSource;
class ParticleSystem;
class visionControl;

class chickenControl : public ComponentOf<chickenControl> {
 public:
  int whatMove = 0;  // 0 walker, 1 flyer
  bool NoFly = false;
  bool canGetDamage = false;
  bool isGrounded = false;
  bool inFly = false;
  Vec3 flyVector{0};
  float timeMin = 0.5f, timeMax = 1.5f;
  float jumpForce = 6, flyForce = 4, gravityForce = 20, moveForce = 3, torqForce = 2;
  std::vector<int> directs{-1, 1};
  int randomDirect = 0;
  float randomTime = 0;
  Ref<Rigidbody> rb;
  Ref<Animation> chickenAnim;  // the hop; "ChickenFly" flaps
  Ref<AudioSource> stepSound;
  Ref<ParticleSystem> flyParticle;
  Ref<visionControl> visioncontrol;
  RoutineHandle moveCor, flyCor, flyJumpCor;

  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& c) override;
  void registerMethods(MethodTable& m) override;
  void setCanGetDamage(bool on) { canGetDamage = on; }

 private:
  Routine hopRoutine();
  Routine flyerRoutine();
  Routine flapRoutine();
};

// On the chicken's visible part: a flyer that leaves every camera's view is
// gone for good.
class visionControl : public ComponentOf<visionControl> {
 public:
  Ref<GameObject> mainChicken;
  bool inFly = false;

  void onBecameInvisible() override;
};

}  // namespace pd
