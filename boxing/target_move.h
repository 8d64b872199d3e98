#pragma once
// A moving target crossing the ring: its spinning part turns, its body
// drives straight ahead, and the first fighter it runs into takes one
// normal punch from it before it turns off in a new direction, passing
// through everything, and is gone a few seconds later. It strikes only
// once.
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class Rigidbody;
class playerControllerBoxing;

class targetMoveBoxing : public ComponentOf<targetMoveBoxing> {
 public:
  Ref<Rigidbody> rb;
  Ref<Transform> child;  // the spinning part
  float moveSpeed = 1;   // m/s
  float rotateSpeed = 90;  // degrees per second
  bool isChanged = false;  // it has struck
  Vec3 hitPos{0};
  Ref<playerControllerBoxing> playercontroller;

  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& c) override;
};

}  // namespace pd
