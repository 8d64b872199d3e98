/*
 * Flies one bullet from the moment it is fired until it is back in its gun's list. Firing plays
 * the weapon's sound and raises inBulletFire; the physics step turns that flag into velocity, and
 * a hit on a wall, barrel or box ends the flight through stopRb. The object is switched off
 * between shots and used again, so stopRb has to leave no motion and no raised flag behind.
 */
#include "minigames_second/sniper/sniper_bullet_control.h"

#include "core/match/game_control.h"
#include "minigames_second/sniper/band_box_control.h"
#include "minigames_second/sniper/gun_press_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/statics.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "platform/time/time.h"

namespace pd {

Ref<sniperBulletControl> sniperBulletControl::intance;

namespace {

const statics::Registration resetShared([] { sniperBulletControl::intance = nullptr; });

void playAt(const Ref<ParticleSystem>& p, const Vec3& at) {
  if (ParticleSystem* s = p.get()) {
    s->transform().setPosition(at);
    s->play();
  }
}

}  // namespace

// A bullet's first flight also resets the time scale, except while paused.
void sniperBulletControl::start() {
  intance = this;
  // Without a gun or a match controller the time scale is reset as well; a controller that reports
  // a pause is what prevents it.
  const pd::gunPressControl* gun = gunPressControl.get();
  const GameControl* gc = gun ? gun->gmControl.get() : nullptr;
  if (!gc || !gc->isPaused) Time::setTimeScale(1);
}

// Neither places nor turns the bullet: fixedUpdate flies it along its forward, so the transform
// must already point along the shot.
void sniperBulletControl::fire(const Ref<AudioSource>& sound) {
  if (AudioSource* s = sound.get()) s->play();
  inBulletFire = true;
}

void sniperBulletControl::fixedUpdate() {
  if (!inBulletFire) return;
  // Setting the velocity anew in each step cancels whatever gravity or a glancing contact did to
  // it since the last one.
  if (Rigidbody* body = bulletRb.get()) body->setVelocity(transform().forward() * bulletSpeed);
}

void sniperBulletControl::onCollisionEnter(const Collision& c) {
  if (!c.collider) return;
  const Collider& other = *c.collider;
  log::debug("sniper", "bullet hit " + other.gameObject().name);
  if (other.compareTag("Wall") || other.compareTag("Barrel")) {
    if (AudioSource* s = bulletSound.get()) s->play();
    playAt(decalPart, transform().position());
    stopRb();
  } else if (other.compareTag("Box")) {
    if (Animation* shake = camSniperAnim.get()) shake->play();
    // The bullet is at rest and back in the list before the box reacts. The transform keeps the
    // point of impact, so the effect below still plays there.
    stopRb();
    if (auto* box = other.gameObject().getComponent<bandBoxControl>()) box->checkToBorn(whatPlayer);
    playAt(boxPart, transform().position());
  }
}

void sniperBulletControl::stopRb() {
  playAt(bulletPart, transform().position());
  // Left raised, the flag would make fixedUpdate push the body forward again when the bullet is
  // next switched on.
  inBulletFire = false;
  if (Rigidbody* body = bulletRb.get()) {
    body->setVelocity(Vec3(0));
    body->setAngularVelocity(Vec3(0));
  }
  gameObject().setActive(false);
  if (pd::gunPressControl* gun = gunPressControl.get()) gun->addBulletToList(this);
}

}  // namespace pd
