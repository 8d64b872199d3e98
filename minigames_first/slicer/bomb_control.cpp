/*
 * Carries a bomb from launch to explosion. Activation arms it and starts the fuse; a touch on an
 * avatar or the end of the fuse leads to explodeBomb, which frees the field slot, plays the blast
 * and returns the bomb to its pool. The armed flag ties these paths together, so whichever comes
 * first wins.
 */
#include "minigames_first/slicer/bomb_control.h"

#include "core/avatar/player_settings.h"
#include "core/effects/particle_repo.h"
#include "core/match/game_control.h"
#include "minigames_first/slicer/gun_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace pd {

void BombControl::registerMethods(MethodTable& m) {
  LaunchedBody::registerMethods(m);
  // The fuse is invoked by this name, so the string must match the one in onEnable.
  m.add("explodeBomb", [this] { explodeBomb(); });
}

Collider* BombControl::flightCollider() const { return col.get(); }

// Each launch lights a fresh fuse. The wall re-arm starts fresh too: a call
// pending when the bomb went back to its pool was cancelled there.
void BombControl::onEnable() {
  armed_ = true;
  canCollision = true;
  invoke("explodeBomb", bombTime);
}

void BombControl::landed() {
  // Landing costs 5% of the speed: 10 becomes 9.5.
  if (Rigidbody* body = rb.get()) body->setVelocity(body->velocity() * 0.95f);
}

void BombControl::touched(const Collision& c) {
  GameObject* other = c.gameObject;
  const bool side1 = other->compareTag("player1");
  if (!armed_ || (!side1 && !other->compareTag("player2"))) return;
  if (GameControl* gc = gameControl.get()) {
    if (side1)
      gc->bombSlice1(sliceFill);
    else
      gc->bombSlice2(sliceFill);
  }
  // With no contact point reported, the bomb's own centre stands in for the hit position.
  hitPos = c.contacts.empty() ? transform().position() : c.contacts.front().point;
  playerSettings = other->getComponentInParent<PlayerSettings>();
  if (PlayerSettings* victim = playerSettings.get()) {
    victim->bombHit(hitPos);
    victim->Bombstart = true;
  } else {
    log::debug("slicer", "a bomb touched '" + other->name + "', which belongs to no avatar");
  }
  cancelInvoke("explodeBomb");
  explodeBomb();
}

void BombControl::explodeBomb() {
  if (!armed_) return;
  // Cleared before the rest, since a second pass would lower the launcher's field count twice for
  // one bomb.
  armed_ = false;
  cancelInvoke("explodeBomb");
  if (GunControl* gun = gunControl.get()) gun->removeBombFromField();
  if (partRepo) {
    bombPart = partRepo->getBombPart();
    if (pd::bombPart* blast = bombPart.get()) {
      blast->transform().setPosition(transform().position());
      blast->playPart();
    }
  }
  if (Rigidbody* body = rb.get()) {
    body->setVelocity(Vec3(0));
    body->setAngularVelocity(Vec3(0));
  }
  // The collider becomes a trigger again, so the next flight starts out non-solid.
  if (Collider* c = col.get()) c->setTrigger(true);
  // Switched off before it is pooled; the launcher's next setActive(true) then runs onEnable and
  // arms it again.
  gameObject().setActive(false);
  if (partRepo) partRepo->listBomb(&gameObject());
}

}  // namespace pd
