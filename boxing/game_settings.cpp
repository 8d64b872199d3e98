/*
 * Copies one set of tuning values onto both players and the computer's boxer, and health and
 * damage onto their keepers, skipping empty references; GameControlBoxing::start() calls
 * setPlayers() once the mode is set.
 */
#include "boxing/game_settings.h"

#include "boxing/health_control.h"
#include "boxing/player_controller.h"

namespace pd {

void gameSettingsBoxing::setPlayers() {
  for (playerControllerBoxing* p : {player1.get(), player2.get(), botPlayer.get()}) {
    if (!p) continue;
    p->GravityFloatNorm = gravityNormal;
    p->GravityFloatMax = gravityMax;
    p->jumpForce = kJumpForce;
    p->punchDashForce = punchDashForce;
    p->punchGetForce = punchGetForce;
    p->punchGetSuperForce = punchGetSuperForce;
    p->springAir = springAir;
    p->springGround = springGround;
    p->airDrag = airDrag;
    p->resetDrag = resetDrag;
  }
  // Health goes back to playerHealth here, so a call in mid-match would refill it.
  for (HealthControlBoxing* h : {health1.get(), health2.get(), botHealth.get()}) {
    if (!h) continue;
    h->health = playerHealth;
    h->healthDamage = damageNormal;
    h->healthDamageSuper = damageMax;
    h->healthDamageBomb = damageBomb;
  }
}

}  // namespace pd
