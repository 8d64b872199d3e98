/*
 * Drives a pickup forward at a steady speed, turns it about at walls, and returns it to the
 * bomber's clock when taken, which schedules the next pickup.
 */
#include "minigames_first/bomber/bomb_bonus_move.h"

#include "minigames_first/bomber/bomber_control.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace pd {

namespace {
constexpr float kWallGuard = 0.1f;
}

void bombBonusMove::registerMethods(MethodTable& m) {
  m.add("waitCol", [this] { inCollision = false; });
}

void bombBonusMove::update() {
  if (rb) rb->setVelocity(transform().forward() * moveSpeed);
}

void bombBonusMove::onTriggerEnter(Collider& other) {
  if (inCollision || !other.compareTag("Wall")) return;
  transform().setRotation(transform().rotation() * angleAxis(180, vec3::up));
  // The guard stops a second wall contact, such as at a corner, from turning the pickup back into
  // the wall; waitCol lifts it after 0.1 seconds.
  inCollision = true;
  invoke("waitCol", kWallGuard);
}

// Taken once: a second shell in the same step finds it already hidden.
void bombBonusMove::takeBonus() {
  if (!gameObject().activeInHierarchy()) return;
  gameObject().setActive(false);
  if (pd::bomberControl* control = bomberControl.get())
    control->giveBonus(&gameObject());
  else
    log::warning("bomber", "pickup '" + gameObject().name + "' has no clock to go back to");
}

}  // namespace pd
