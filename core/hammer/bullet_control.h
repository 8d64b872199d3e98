#pragma once
// A hammer-gun bullet: flies along its right axis, knocks out the other
// avatar, and dies on anything solid or after 1.5 s.
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class Rigidbody;
class Collider;
class CollisionControl;
class ParticleRepo;

class BulletControl : public ComponentOf<BulletControl> {
 public:
  int whatPlayer = 1;  // the side of the gun that fired it
  float bulletVel = 30;
  Ref<Rigidbody> rb;
  Ref<Collider> bulletCol;  // off for the first 0.1 s, clear of the gun
  Ref<CollisionControl> myCollisionControl;
  Vec3 collisionPoint{0};
  Ref<ParticleRepo> partRepo;

  void start() override;
  void update() override;
  void onCollisionEnter(const Collision& c) override;
  void registerMethods(MethodTable& m) override;
  void timedDestroy();

 private:
  void impact();
  void enableCollider();
};

}  // namespace pd
