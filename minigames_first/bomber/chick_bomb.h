#pragma once
// A pooled chicken shell: it flies from the muzzle, lands and walks straight
// on, bounces off walls, shoves the TNT crates it meets, bursts on a tank
// or a chicken, and hands the pickups it walks through to its own tank.
#include "platform/core/component.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/physics/collision.h"

namespace pd {

class Animation;
class AudioSource;
class ParticleRepo;
class ParticleSystem;
class Rigidbody;
class bombBonusMove;
class bombPart;
class chickenPart;
class roofBomb;
class tankControl;

class chickBomb : public ComponentOf<chickBomb> {
 public:
  int whatChick = 1;  // 1 blue, 2 red
  Ref<ParticleRepo> partRepo;
  Ref<Rigidbody> rb;
  Ref<Animation> chickAnim;
  Ref<ParticleSystem> flyParticle;
  bool isGrounded = false;
  bool inCollision = false;
  Vec3 lastVelocity{0};
  Quat reverseQuat = quat::identity;
  ContactPoint cp;
  float moveForce = 1.5f;
  float bombForce = 4;
  Vec3 bombDirect{0};
  Ref<pd::bombPart> whatBombPart;
  Ref<chickenPart> whatChickenPart;
  Ref<pd::bombBonusMove> bombBonusMove;
  Ref<tankControl> tank1, tank2;
  Ref<pd::roofBomb> roofBomb;
  Ref<ParticleSystem> bonusGetPart;
  Ref<AudioSource> bonusTakeSound;

  void onEnable() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& c) override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void registerMethods(MethodTable& m) override;

  // Back to the pool's state: unit scale, still, not walking.
  void resetChick();

 private:
  void land();
  void bounce(const Collision& c);
  void pushCrate(GameObject& crate);
  void takeBonus(GameObject& pickup);
  // Burst, feathers of its colour, and back to its pool.
  void burst(bool withChickSound);
  void backToPool();
  tankControl* ownTank() const;
  ParticleRepo* repo();
};

}  // namespace pd
