#pragma once
// Field pieces the scenes may carry: a pusher that chases a target, a
// pickup that falls and flies between two walls, and a trigger that shakes
// an object when player 1 walks in.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class Rigidbody;
class Animation;

class hammerBotButton : public ComponentOf<hammerBotButton> {
 public:
  int whatPlayer = 1;
  Ref<Transform> target;
  Ref<Rigidbody> rootRigid;
  float moveSpeed = 3, hammerForce = 10;

  void update() override;
  void onCollisionEnter(const Collision& c) override;
};

class bonusMove : public ComponentOf<bonusMove> {
 public:
  Ref<Rigidbody> rb;
  float gravity = 10;
  Ref<Animation> flyAnim;
  float director = 1;
  bool jumped = false;
  float velX = 0;

  void fixedUpdate() override;
  void onCollisionEnter(const Collision& c) override;
};

class PlayerPushController : public ComponentOf<PlayerPushController> {
 public:
  Ref<GameObject> pushAnimatorRotate;

  void onTriggerEnter(Collider& other) override;

 private:
  Routine push();
};

}  // namespace pd
