/*
 * Subtracts a blow's damage from health and reports the result to the match controller under this
 * boxer's side, the health first and the knock-out after it.
 */
#include "boxing/health_control.h"

#include <string>

#include "boxing/game_control.h"
#include "platform/core/game_object.h"
#include "platform/diag/log.h"

namespace pd {

void HealthControlBoxing::healthReduce(int bonusint) {
  if (bonusint == 0)
    take(healthDamage);
  else if (bonusint == 1)
    take(healthDamageSuper);
}

void HealthControlBoxing::healthBombReduce() { take(healthDamageBomb); }

void HealthControlBoxing::take(float damage) {
  if (!gamecontrol) return;  // a menu boxer
  health -= damage;
  healthCheck();
}

void HealthControlBoxing::healthCheck() {
  GameControlBoxing* gc = gamecontrol.get();
  if (!gc) return;
  if (whatPlayer != 1 && whatPlayer != 2) {
    log::warning("boxing", "'" + gameObject().name + "' has whatPlayer " + std::to_string(whatPlayer) +
                               "; its health reaches no side");
    return;
  }
  const bool out = health <= 0;
  // Clamped before the report: 10 health less 25 damage is sent as 0, not -15. A later blow at 0
  // reports the knock-out again.
  if (out) health = 0;
  if (whatPlayer == 1) {
    gc->player1HealthCheck(health);
    if (out) gc->player1RagdollCheck();
  } else {
    gc->player2HealthCheck(health);
    if (out) gc->player2RagdollCheck();
  }
}

}  // namespace pd
