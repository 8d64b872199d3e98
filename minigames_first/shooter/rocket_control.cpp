#include "minigames_first/shooter/rocket_control.h"

#include "core/avatar/player_settings.h"
#include "core/effects/sound_effect_parts.h"
#include "core/effects/particle_repo.h"
#include "minigames_first/shooter/shooter_layers.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world.h"
#include "platform/render/line_renderer.h"

namespace pd {

void RocketControl::onEnable() {
  const int layer = shooter_layers::shotLayer(engine().module<PhysicsWorld>().layers(), whatPlayer);
  if (layer >= 0) gameObject().layer = layer;
  // A trail would otherwise streak from where the last flight ended.
  if (auto* trail = gameObject().getComponent<TrailRenderer>()) trail->clear();
}

ParticleRepo* RocketControl::repo() {
  if (!partRepo) partRepo = engine().findObjectOfType<ParticleRepo>();
  return partRepo.get();
}

// Launched, a shot has no speed until the next step: it keeps the facing
// the gun gave it rather than snapping to the world's default.
void RocketControl::update() {
  if (!isRocket || !rb) return;
  velDirect = rb->velocity();
  transform().setRotation(lookRotationOr(normalized(velDirect), transform().rotation()));
}

void RocketControl::stopBody() {
  if (!rb) return;
  rb->setVelocity(vec3::zero);
  rb->setAngularVelocity(vec3::zero);
}

void RocketControl::onTriggerEnter(Collider& other) {
  if (!other.compareTag("Wall")) return;
  stopBody();
  explode();
}

// One burst per flight: a shot that meets two things in one step switches
// itself off on the first, and an object switched off gets no more contacts.
void RocketControl::onCollisionEnter(const Collision& c) {
  if (!c.collider) return;
  const GameObject& other = c.collider->gameObject();
  if (other.tag == "Ground" || other.tag == "tntBox") {
    stopBody();
    explode();
    return;
  }
  const bool opponent = (other.tag == "player1" && whatPlayer == 2) || (other.tag == "player2" && whatPlayer == 1);
  if (!opponent) return;
  stopBody();
  hitPos = c.contacts.empty() ? transform().position() : c.contacts.front().point;
  playerSettings = other.getComponentInParent<PlayerSettings>();
  explode();
  if (PlayerSettings* victim = playerSettings.get())
    victim->Hit(hitPos, transform().forward());
  else
    log::debug("shooter", "'" + other.name + "' was hit but has no avatar to push");
}

void RocketControl::explode() {
  ParticleRepo* pool = repo();
  const Vec3 at = transform().position();
  if (pool) {
    PooledEffect* burst = nullptr;
    if (isRocket) {
      bombPart = pool->getRocketBombPart();
      burst = bombPart.get();
    } else {
      bulletFirePart = isBullet2 ? pool->getBulletFire() : pool->getBullet0Fire();
      burst = bulletFirePart.get();
    }
    if (burst) {
      burst->transform().setPosition(at);
      burst->playPart();
    }
  } else {
    log::debug("shooter", "'" + gameObject().name + "' has no pool to return to");
  }
  gameObject().setActive(false);
  if (!pool) return;
  if (isRocket)
    pool->listRocket(this);
  else if (isBullet2)
    pool->listFireBullet2(this);
  else
    pool->listFireBullet(this);
}

}  // namespace pd
