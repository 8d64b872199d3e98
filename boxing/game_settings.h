#pragma once
// The boxing match's tuning, copied onto the three fighters and their
// health keepers when the match starts. The lean torque, motor speed and
// keys stay each fighter's own.
#include "platform/core/component.h"

namespace pd {

class playerControllerBoxing;
class HealthControlBoxing;

class gameSettingsBoxing : public ComponentOf<gameSettingsBoxing> {
 public:
  // Extra gravity rising and falling (N), hit forces (m/s as velocity
  // changes), hinge springs (N·m/rad) and angular drags.
  float gravityNormal = 0, gravityMax = 0;
  float playerHealth = 100;
  float damageNormal = 0, damageMax = 0, damageBomb = 0;
  float punchDashForce = 0, punchGetForce = 0, punchGetSuperForce = 0;
  float springAir = 0, springGround = 0;
  float airDrag = 0, resetDrag = 0;
  Ref<playerControllerBoxing> player1, player2, botPlayer;
  Ref<HealthControlBoxing> health1, health2, botHealth;

  // Every match jumps with the same force, whatever a fighter was given.
  static constexpr float kJumpForce = 17;

  void setPlayers();
};

}  // namespace pd
