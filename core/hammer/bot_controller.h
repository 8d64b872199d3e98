#pragma once
// The hammer game's computer opponent: it walks its body at player 1 and
// lets the hammer spin do the rest. It never turns the body.
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class Rigidbody;
class APRController;

class BotController : public ComponentOf<BotController> {
 public:
  Ref<Transform> targetPlayer, Root;
  Ref<Rigidbody> rootRigid;
  Ref<APRController> aprController;
  float moveSpeed = 5, moveLerp = 0.2f;
  bool isStarted = false;
  Vec3 forceVector{0};
  RoutineHandle targetCor;

  void startBot();
  void update() override;

 private:
  Routine aimRoutine();
};

}  // namespace pd
