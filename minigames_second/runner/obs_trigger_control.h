#pragma once
// The computer runner's obstacle sensor, a trigger riding on its body. An
// obstacle carries two zones: the outer "Box" and the inner "tntBox", whose
// right axis runs along the obstacle. Entering "Box" and then "tntBox"
// reports the obstacle's direction (across it) once; leaving "tntBox"
// re-arms the sensor and the computer for the next obstacle.
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class RunnerBotController;

class obsTriggerControl : public ComponentOf<obsTriggerControl> {
 public:
  Ref<RunnerBotController> runnerBotController;
  int whatTrigger = 0;     // 0 idle, 1 inside an outer zone, 2 reported from an inner one
  bool isGrounded = true;  // armed
  Vec3 rotDirect{0};       // towards the obstacle, across it
  bool inCheckJump = false;  // reported

  void onTriggerEnter(Collider& zone) override;
  void onTriggerExit(Collider& zone) override;
  void resetChecks();

  // The flat direction from `from` to the zone at `zoneAt`, without its part
  // along the zone's `zoneRight` axis.
  static Vec3 acrossZone(const Vec3& from, const Vec3& zoneAt, const Vec3& zoneRight);
};

}  // namespace pd
