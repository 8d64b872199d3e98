/*
 * Drives projectiles that are switched on and off instead of destroyed, and a camera that trails a
 * body. Enabling a projectile clears its hit flag and schedules a hide; the first collision goes
 * to the subclass's firstHit, then the object is deactivated. The camera gathers mouse angles in
 * update and applies them in fixedUpdate, through the shared yaw_ and pitch_.
 */
#include "core/helpers/inert_props.h"

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "platform/time/time.h"

namespace pd {

namespace {

float contactHeight(const Collision& c) { return c.contacts.empty() ? 0.0f : c.contacts.front().point.y; }

bool enemyTag(const GameObject& obj) {
  for (const char* t : {"Enemy", "Kukla", "Enemy_Ranged", "Enemy_Sniper", "Enemy_FlamerMan", "Enemy_RocketMan",
                        "Enemy_Scientist", "EnemyBoss"})
    if (obj.compareTag(t)) return true;
  return false;
}

}  // namespace

void InertProjectile::onEnable() {
  hasHit = false;
  if (rb) rb->wakeUp();
  // The clone is made in start, so an enable that comes before start plays nothing.
  if (playsSound() && projectileClone_)
    if (AudioSource* s = projectileClone_->getComponentInChildren<AudioSource>()) s->play();
  invoke("Hide_Bullet", 3);
}

void InertProjectile::onDisable() {
  if (rb) rb->sleep();
  if (!keepsHitOnDisable()) hasHit = false;
  // Drops the pending hide. Otherwise a projectile disabled after 1 s and enabled again at 2 s
  // could be hidden at 3 s, one second into its new run.
  cancelInvoke();
}

void InertProjectile::start() {
  if (projectileParticle)
    projectileClone_ = engine().instantiate(*projectileParticle, transform().position(), transform().rotation(),
                                            &transform());
}

void InertProjectile::Hide_Bullet() { gameObject().setActive(false); }

void InertProjectile::onCollisionEnter(const Collision& c) {
  if (hasHit) return;
  // Set before firstHit, so a further collision during the reaction is ignored.
  hasHit = true;
  firstHit(c);
  gameObject().setActive(false);
}

void Enemy_Bullet_Script::firstHit(const Collision& c) {
  if (!c.gameObject || !c.gameObject->compareTag("Player")) return;
  // Half the world height of the first contact: y = 3 sends 1.5, and a collision without contacts
  // sends 0.
  Enemy_Damage_info[2] = contactHeight(c) / 2;
  sendMessage(c.gameObject, "DamageProcess", Enemy_Damage_info[2]);
}

void Mermi::start() {
  InertProjectile::start();
  if (!impactParticle) return;
  // Made without a parent, unlike the projectile's own clone, so it can stay visible once the
  // projectile is deactivated.
  impactClone_ = engine().instantiate(*impactParticle, transform().position(), transform().rotation());
  impactClone_->setActive(false);
}

void Mermi::firstHit(const Collision& c) {
  // Comes before the tag check, so the impact shows on whatever surface was hit.
  if (SniperBullet && impactClone_) {
    impactClone_->transform().setPosition(transform().position());
    impactClone_->setActive(true);
    if (ParticleSystem* p = impactClone_->getComponent<ParticleSystem>()) p->play();
    if (AudioSource* s = impactClone_->getComponentInChildren<AudioSource>()) s->setEnabled(SOUND_is_ON);
  }
  if (!c.gameObject || !enemyTag(*c.gameObject)) return;
  Enemy_Damage_info[2] = contactHeight(c);
  sendMessage(c.gameObject, SniperBullet ? "Enemy_Damage_Process_SniperBullet" : "Enemy_Damage_Process_Bullet",
              Enemy_Damage_info[2]);
}

void CameraController::start() {
  Input::setCursorLock(CursorLockMode::Locked);
  if (Camera* main = Camera::main()) {
    cam_ = &main->transform();
    offset_ = main->transform().position();
  }
}

void CameraController::update() {
  yaw_ += Input::getAxis("Mouse X") * rotateSpeed;
  // pitch_ starts at 0, outside the default range, so the first update with a still mouse clamps
  // it to -10.
  pitch_ = mathf::clamp(pitch_ - Input::getAxis("Mouse Y") * rotateSpeed, minAngle, maxAngle);
}

void CameraController::fixedUpdate() {
  Transform* cam = cam_.get();
  Transform* body = APRRoot.get();
  if (!cam || !body) return;
  float dt = Time::deltaTime();
  Vec3 goal = rotateCamera ? body->position() - euler(-pitch_, yaw_, 0) * vec3::forward * distance
                           : body->position() + offset_;
  if (isDamped && rotateCamera) {
    // Critically damped follow with time constant smoothness x 0.1.
    float omega = 2.0f / std::max(smoothness * 0.1f, 1e-4f);
    float x = omega * dt;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
    float decay = 1.0f / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = cam->position() - goal;
    Vec3 temp = (velocity_ + omega * change) * dt;
    velocity_ = (velocity_ - omega * temp) * decay;
    cam->setPosition(goal + (change + temp) * decay);
  } else {
    // Covers a fraction of the remaining gap per step: 0.15 * 0.02 = 0.003 with the default
    // smoothness and a 0.02 s step.
    cam->setPosition(lerp(cam->position(), goal, smoothness * dt));
  }
  cam->lookAt(*body);
}

}  // namespace pd
