/*
 * Launches, steers and detonates one rocket. setFire stores the target and side, frees the body
 * and steers once; fixedUpdate then aims again at each physics step until exploded is set. The
 * trigger handler accepts the other side's tag alone, records the hit, plays the blast and tells
 * the victim last.
 */
#include "minigames_first/finder/shape_rocket_control.h"

#include "core/avatar/flat.h"
#include "core/avatar/player_settings.h"
#include "core/effects/particle_repo.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace pd {

void shapeRocketControl::setFire(Transform* whatTarget, int whatplayer) {
  target = whatTarget;
  whatPlayer = whatplayer;
  if (Rigidbody* body = rb.get()) {
    body->setKinematic(false);
    body->setUseGravity(false);
  }
  steer();
}

void shapeRocketControl::steer() {
  Rigidbody* body = rb.get();
  Transform* at = target.get();
  if (!body || !at) return;
  rocketDir = flat(at->position() - transform().position());
  // When the flattened offset is zero there is no direction to look along, so the rocket keeps its
  // present heading.
  if (rocketDir != Vec3(0)) transform().setRotation(lookRotation(rocketDir));
  Vec3 v = transform().forward() * rocketForce;
  v.y = 0;
  body->setVelocity(v);
}

void shapeRocketControl::fixedUpdate() {
  if (target && !exploded) steer();
}

void shapeRocketControl::onTriggerEnter(Collider& other) {
  // whatPlayer is 0 until setFire gives a side, so a parked rocket ignores contacts.
  if (exploded || whatPlayer == 0) return;
  const std::string& tag = other.tag();
  if (!(tag == "player1" && whatPlayer == 2) && !(tag == "player2" && whatPlayer == 1)) return;
  PlayerSettings* victim = other.gameObject().getComponentInParent<PlayerSettings>();
  if (!victim) return;
  exploded = true;
  if (Rigidbody* body = rb.get()) {
    body->setVelocity(Vec3(0));
    body->setAngularVelocity(Vec3(0));
  }
  hitPos = baseTransform ? baseTransform->position() : transform().position();
  playerSettings = victim;
  if (!partRepo) partRepo = engine().findObjectOfType<ParticleRepo>();
  if (ParticleRepo* repo = partRepo.get()) {
    if (pd::bombPart* blast = repo->getRocketBombPart()) {
      bombPart = blast;
      blast->transform().setPosition(transform().position());
      blast->playPart();
    }
  }
  const Vec3 forward = transform().forward();
  gameObject().setActive(false);
  victim->shapeRocketHit(hitPos, forward);
}

}  // namespace pd
