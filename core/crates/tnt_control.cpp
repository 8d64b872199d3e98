/*
 * Runs a TNT crate from hit to explosion: tntCollision starts the animation and the fuse, and
 * waitTnt shakes the camera, plays the effect, throws nearby bodies and destroys the crate.
 * Without a camera or effect the blast still happens.
 */
#include "core/crates/tnt_control.h"

#include "core/camera/camera_follow.h"
#include "core/effects/particle_repo.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world.h"

namespace pd {

void TntControl::start() {
  partRepo = engine().findObjectOfType<ParticleRepo>();
  camFollow = engine().findObjectOfType<cameraFollow>();
}

void TntControl::registerMethods(MethodTable& m) { m.add("waitTnt", [this] { waitTnt(); }); }

void TntControl::tntCollision() {
  if (TntAnim) TntAnim->play();
  // The name must match the one in registerMethods. Each hit schedules another call, which
  // exploded_ sorts out.
  invoke("waitTnt", 0.3f);
}

void TntControl::waitTnt() {
  // Two hits in one frame both fall due before the crate is gone; it still
  // blows up only once.
  if (exploded_) return;
  exploded_ = true;
  if (camFollow) camFollow->hammerRot();
  if (TntPart* fx = partRepo ? partRepo->getTnt() : nullptr) {
    fx->transform().setPosition(transform().position());
    fx->playPart();
  }
  blast();
  engine().destroy(&gameObject());
}

void TntControl::blast() {
  explosionPos = transform().position();
  colliders.clear();
  for (Collider* c : engine().module<PhysicsWorld>().overlapSphere(explosionPos, radius)) {
    // Recorded before the filters below, so the list also holds pickups and colliders without a
    // body.
    colliders.push_back(c);
    if (c->compareTag("Bonus")) continue;  // pickups stay where they lie
    auto* body = c->gameObject().getComponent<Rigidbody>();
    if (!body) continue;
    // Clears earlier motion, so the throw comes from the blast alone.
    body->setVelocity(vec3::zero);
    if (c->compareTag("Box"))
      body->addExplosionForce(boxPower, explosionPos, radius, 1.5f);
    else
      body->addExplosionForce(playerPower, explosionPos, 2 * radius, 0.5f);
  }
}

}  // namespace pd
