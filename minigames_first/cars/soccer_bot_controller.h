#pragma once
// The computer's car in both car games: every 0.2 s it aims at its target
// (the puck in the soccer game, a mark following player 1's car in the drop
// game) and every frame drives and turns that way.
#include "platform/core/component.h"
#include "platform/math/quat.h"
#include "platform/time/routine.h"

namespace pd {

class Rigidbody;
class Transform;

class soccerBotController : public ComponentOf<soccerBotController> {
 public:
  Ref<Transform> targetPuck;
  bool isStarted = false;
  Ref<Rigidbody> rootRigid;  // the car's body
  Ref<Transform> Root;       // and its transform
  Vec3 forceVector{0};
  RoutineHandle targetCor;
  Quat targetRot{1, 0, 0, 0};
  // Scene values: metres per second, per second.
  float moveSpeed = 0, turnSpeed = 0, carMoveLerp = 0;

  void startBot();
  void stopBotCar();
  void update() override;

 private:
  Routine targetRoutine();
  bool warned_ = false;
};

}  // namespace pd
