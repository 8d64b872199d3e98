/*
 * Flies a bullet until a hit or a timer ends it. start queues two delayed calls, one to switch the
 * collider on and one to destroy the bullet, while update holds its speed. A hit on the opposing
 * avatar or on a listed solid cancels the timer first, then destroys the bullet directly.
 */
#include "core/hammer/bullet_control.h"

#include "core/avatar/player_settings.h"
#include "core/effects/particle_repo.h"
#include "core/hammer/collision_control.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace pd {

void BulletControl::registerMethods(MethodTable& m) {
  m.add("timedDestroy", [this] { timedDestroy(); });
  m.add("enableCollider", [this] { enableCollider(); });
}

void BulletControl::start() {
  partRepo = engine().findObjectOfType<ParticleRepo>();
  invoke("timedDestroy", 1.5f);
  invoke("enableCollider", 0.1f);
}

void BulletControl::enableCollider() {
  if (bulletCol) bulletCol->setEnabled(true);
}

void BulletControl::update() {
  // Set anew each frame, so gravity or a glancing contact cannot slow the bullet for long.
  if (rb) rb->setVelocity(transform().right() * bulletVel);
}

void BulletControl::impact() {
  if (!partRepo) return;
  if (bulletPart* p = partRepo->getBullet()) {
    p->transform().setPosition(transform().position());
    p->playPart();
  }
}

void BulletControl::timedDestroy() {
  impact();
  engine().destroy(&gameObject());
}

void BulletControl::onCollisionEnter(const Collision& c) {
  GameObject* other = c.gameObject;
  if (!other) return;
  collisionPoint = c.contacts.empty() ? transform().position() : c.contacts.front().point;
  // Tag and side must differ: a bullet with whatPlayer 2 counts on player 1, and one touching its
  // own side flies on.
  const bool hitsPlayer1 = other->compareTag("player1") && whatPlayer == 2;
  const bool hitsPlayer2 = other->compareTag("player2") && whatPlayer == 1;
  if (hitsPlayer1 || hitsPlayer2) {
    cancelInvoke("timedDestroy");
    if (myCollisionControl) myCollisionControl->bulletShotWin();
    PlayerSettings* victim = other->getComponentInParent<PlayerSettings>();
    // The victim's rules are told the shooter's side: 2 when player 1 was hit.
    if (CollisionControl* rules = victim ? hammerRulesOf(*victim) : nullptr)
      rules->bulletShotLose(hitsPlayer1 ? 2 : 1, collisionPoint);
    engine().destroy(&gameObject());
    return;
  }
  for (const char* solid : {"Wall", "Box", "tntBox", "Barrel", "Hammer", "HammerStick"}) {
    if (!other->compareTag(solid)) continue;
    cancelInvoke("timedDestroy");
    impact();
    engine().destroy(&gameObject());
    return;
  }
}

}  // namespace pd
