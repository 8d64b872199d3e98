#pragma once
// The hunter's computer opponent: it turns its avatar towards its target
// (player 1's body in our field) and keeps its crossbow firing while it
// stands. Its walk only pushes on while the body already moves fast towards
// -x, so in play it mostly turns and shoots from where it stands.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/math/quat.h"

namespace pd {

class Rigidbody;
class ConfigurableJoint;
class APRController;
class arbaletControl;

class hunterBotController : public ComponentOf<hunterBotController> {
 public:
  Ref<Transform> targetHunt;  // a destroyed target counts as none
  bool isStarted = false;
  Ref<Rigidbody> rootRigid;
  Ref<Transform> Root;
  Ref<ConfigurableJoint> rootJoint;
  Vec3 forceVector{0};  // flat aim from the root to the target
  RoutineHandle targetCor;
  Ref<APRController> aprController;
  std::vector<Ref<GameObject>> huntsOnField;
  Quat targetRot{1, 0, 0, 0};
  float moveLerp = 0.2f, moveSpeed = 5, turnSpeed = 4;
  Ref<pd::arbaletControl> arbaletControl;

  void startBot();
  void update() override;
  // A random live entry of `huntsOnField` becomes the target when there is
  // no live one.
  void checkHunt();
  // Told of a pinata shot in one-player mode; the target stays.
  void removeHunt(GameObject* pinata);

 private:
  Routine targetRoutine();
  bool limp() const;
  void move();
  void turn();
};

}  // namespace pd
