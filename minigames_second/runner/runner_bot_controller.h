#pragma once
// The runner's computer opponent. It walks its body from tile to tile at
// random, flees to the nearest safe tile when a group warns of its drop,
// and turns to face an obstacle and jumps when its sensor reports one.
#include <vector>

#include "core/avatar/body_steering.h"
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class APRController;
class Rigidbody;
class ConfigurableJoint;

class RunnerBotController : public ComponentOf<RunnerBotController> {
 public:
  bool isStarted = false;
  Ref<APRController> aprController;
  Ref<Transform> rootTransform;
  Ref<Rigidbody> rootRigid;
  Ref<ConfigurableJoint> rootJoint;

  // Candidate tiles; never the bot's own tile or a warned one.
  std::vector<Ref<Transform>> groundPoses;
  std::vector<Ref<Transform>> groundsToDown;  // the warned group
  Ref<Transform> oldGround;                   // the tile it chose last: its own
  Ref<Transform> whatTarget;
  Ref<Transform> whatToTarget;
  float targetDist = 0;

  float groundMoveTime = 1.5f;  // s, base pause between random moves
  float moveTime = 0;
  bool inSignal = false;
  float maxDiff = 0.4f;  // arrival distance
  float curDiff = 0;
  float moveSpeed = 5, turnSpeed = 6, moveLerp = 0.2f;
  Vec3 forceVector{0};
  Quat targetRot{1, 0, 0, 0};
  bool inObsDetect = false;
  bool inCheckJump = true;  // obstacle jumps armed
  float jumpTime = 0;
  RoutineHandle randomMoveCor, signalMoveCor;

  // The flight's distance rules: beyond this the nearest safe tile is out
  // of reach and the bot keeps its own; strictly between the two it jumps.
  static constexpr float kReach = 6, kJumpFrom = 4;

  void startBot();
  void downGrounds(const std::vector<Ref<Transform>>& places);
  void upGrounds();
  void checkJump(const Vec3& rotDirect);
  void resetJump();

  void update() override;
  void fixedUpdate() override;
  void registerMethods(MethodTable& t) override;

  // The place of `places` nearest the root (first of equals), or none.
  Transform* closest(const std::vector<Ref<Transform>>& places) const;

 private:
  Routine randomMove();
  Routine signalMove();
  void startRandomWalk();
  void startFlight();
  void moveTo(Transform* tile);
  void addPlace(Transform* tile);
  void removePlace(Transform* tile);
  void moveStep(APRController& body);
  void turnStep(APRController& body);
  void stopStep(APRController& body);
  void waitJump();
  void waitObsReset();
  Vec3 rootPosition() const;
  BodySteering steering() const { return {moveSpeed, moveLerp, turnSpeed}; }
};

}  // namespace pd
