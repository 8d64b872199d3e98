#include "boxing/bomb_move.h"

#include "boxing/game_control.h"
#include "boxing/particle_repo.h"
#include "boxing/player_controller.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace pd {

void bombMoveBoxing::start() {
  gamecontrol = engine().findObjectOfType<GameControlBoxing>();
  // Only at the first fall: a pooled bomb keeps whatever spin it has left.
  if (Rigidbody* body = rb.get()) body->addTorque(transform().forward() * torqFloat);
}

void bombMoveBoxing::onEnable() { armed_ = true; }

void bombMoveBoxing::onCollisionEnter(const Collision& c) {
  GameObject* other = c.gameObject;
  if (!armed_ || !other) return;
  if (other->compareTag("player1") || other->compareTag("player2") || other->name == kGloveName)
    explode(c, true);
  else if (other->compareTag("Ground"))
    explode(c, false);
}

// A bomb that touches a glove and a body part in one step acts on the
// first only.
void bombMoveBoxing::explode(const Collision& c, bool onFighter) {
  armed_ = false;
  hitPos = c.contacts.empty() ? transform().position() : c.contacts.front().point;
  if (GameControlBoxing* gc = gamecontrol.get()) gc->bombExplodeGround(hitPos);
  if (onFighter) {
    playercontroller = c.gameObject->getComponentInParent<playerControllerBoxing>();
    if (playerControllerBoxing* p = playercontroller.get())
      p->bombHit(hitPos);
    else
      log::debug("boxing", "a bomb met '" + c.gameObject->name + "', which belongs to no fighter");
  }
  if (Rigidbody* body = rb.get()) {
    body->setVelocity(Vec3(0));
    body->setAngularVelocity(Vec3(0));
  }
  gameObject().setActive(false);
  if (ParticleRepoBoxing* repo = partRepo.get()) repo->listBomb(&gameObject());
}

void renderControlBoxing::onBecameVisible() {
  if (bombMoveBoxing* b = bombmove.get()) b->isVisible = true;
}

}  // namespace pd
