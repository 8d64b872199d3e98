#pragma once
// The fighter's flying bonus: fire (the taker leaps harder for a while) or
// ice (the other side leaps weaker). It flies from wall to wall on its wing
// flaps, turning at each side wall, until a capsule takes it.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/math/vec.h"

namespace pd {

class Rigidbody;
class AudioSource;

class fighterBonusControl : public ComponentOf<fighterBonusControl> {
 public:
  int whatBonus = 1;  // 1 fire, 2 ice
  Ref<Rigidbody> bonusRb;
  float bonusForce = 2;  // m/s per wing flap
  float maxVel = 3;      // m/s
  bool canCollide = true;
  Vec3 directVector{1, 0, 0};
  int whatDirect = 1;  // 0 left, 1 right
  Ref<Transform> child;  // the model
  Vec3 rightScale{1, 1, 1}, leftScale{-1, 1, 1};
  Ref<GameObject> fireChild, iceChild;
  Ref<AudioSource> bonusSound;
  float rotVel = 0;  // degrees per second about z

  void start() override;
  void update() override;
  void onCollisionEnter(const Collision& c) override;
  void registerMethods(MethodTable& m) override;

  // A capsule took it: it goes quiet and away.
  void takeBonus();
  // One wing flap.
  void addFlyForce();
  void waitCol();

 private:
  void face(int direct);
};

}  // namespace pd
