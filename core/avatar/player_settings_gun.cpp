// The shooter's gun: the swinging arm, the laser that shows the aim, and the
// shot taken from the pools on release of the fire key.
#include "core/avatar/player_settings.h"
#include "core/effects/particle_repo.h"
#include "core/keys/store_keys.h"
#include "core/links/shooter_links.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particles.h"
#include "platform/store/settings_store.h"
#include "platform/tween/tweens.h"

namespace pd {

// ---- Arm swing ----

void PlayerSettings::startArmSwing() {
  // Leaving here does not use up the flags below, so the call can be repeated until shooting has
  // started.
  if (!isShooter || !shootStarted) return;
  // A human on side 1 swings at z = 90; a bot or any other side swings at -90. Each case has its
  // own flag, because armSwing never ends and a second copy would fight the first over the same
  // arm.
  bool humanSide1 = !isBot && whatPlayer == 1;
  if (humanSide1 && !teksefer) {
    teksefer = true;
    startRoutine(armSwing(90));
  } else if (!humanSide1 && !teksefer2) {
    teksefer2 = true;
    startRoutine(armSwing(-90));
  }
}

// Up in 1 s, down in 1.5 s, again every 2 s: the passes overlap by half a
// second, and each pass takes over from the last one's pose.
Routine PlayerSettings::armSwing(float z) {
  while (true) {
    // The arm is looked up on each pass; if it is missing, that pass is skipped and the next try
    // comes 2 s later. Only the y angle swings, between -130 and -10, while z keeps the side's
    // value.
    if (GameObject* arm = armJointObje.get()) {
      Transform* t = &arm->transform();
      tween::replaceTween(tween::localRotate(*t, Vec3(0, -130, z), 1)).onComplete([t, z] {
        tween::replaceTween(tween::localRotate(*t, Vec3(0, -10, z), 1.5f));
      });
    }
    co_await waitSeconds(2);
  }
}

// ---- Fire ----

void PlayerSettings::showLasers(bool on) {
  for (LineRenderer* line : {laserLine.get(), laserLineWhite.get()})
    if (line) line->setEnabled(on);
}

void PlayerSettings::GunForceOn() {
  if (isDead) return;
  // Clears the speed left over from the swing before the joint is set to its rest angle, so the
  // arm does not carry on turning out of that pose.
  if (Rigidbody* arm = armRigid.get()) {
    arm->setVelocity(Vec3(0));
    arm->setAngularVelocity(Vec3(0));
  }
  if (HingeJoint* joint = armJoint.get()) joint->transform().setLocalEulerAngles(Vec3(0, 0, whatPlayer == 2 ? -90 : 90));
  gunDown = false;
  showLasers(false);
}

// The laser is off while the shot leaves, and showLasers is called by name 0.02 s later. gunDown
// is the opposite of what GunForceOn sets.
void PlayerSettings::GunForceOff() {
  showLasers(false);
  fireBullet();
  invoke("showLasers", 0.02f);
  gunDown = true;
}

void PlayerSettings::fireBullet() {
  if (isDead) return;
  if (armAnim) armAnim->play();
  ParticleRepo* repo = partRepos.get();
  // Stays null for an unknown gun, a missing repo or a pool that gives nothing; all three end at
  // the check below. Muzzle flash and sound come first, so they can play even when no shot
  // follows.
  ShotLink* shot = nullptr;
  auto fire = [&](const Ref<ParticleSystem>& muzzle, const Ref<AudioSource>& sound) {
    if (muzzle) muzzle->play();
    if (sound) sound->play();
  };
  switch (whatGun) {
    case 1:
      fire(muzzleGunPart0, gun0Sound);
      if (repo) shot = repo->getFireBullet();
      break;
    case 2:
      fire(muzzleGunPart, gunSound);
      if (repo) shot = repo->getFireBullet2();
      break;
    case 3:
      fire(muzzleRocketPart, rocketSound);
      if (repo) shot = repo->getRocket();
      break;
    default: log::warning("shooter", name() + ": gun " + std::to_string(whatGun) + " is not 1 to 3"); break;
  }
  whatRocket = shot;
  Transform* muzzle = laserOrigin.get();
  if (!shot || !muzzle) {
    if (!muzzle) log::debug("shooter", name() + ": no muzzle to fire from");
    return;
  }
  Transform& t = shot->transform();
  // The pooled shot is placed and given its owner while still being prepared, before setActive, so
  // it does not show up at its last place or under its last owner.
  t.setPositionAndRotation(muzzle->position(), muzzle->rotation());
  shot->whatPlayer = whatPlayer;
  shot->gameObject().setActive(true);
  Vec3 e = t.localEulerAngles();
  // Snaps the yaw to 90 or -90, which leaves the shot's forward without a z part. The limit
  // depends on the side: a yaw of 120 becomes 90 for player 1, whose limit is 200, but -90 for
  // player 2, whose limit is 100.
  float yawLimit = whatPlayer == 2 ? 100 : 200;
  t.setLocalEulerAngles(Vec3(e.x, e.y < yawLimit ? 90 : -90, e.z));
  Rigidbody* rb = shot->rb ? shot->rb.get() : shot->gameObject().getComponent<Rigidbody>();
  bulletRb = rb;
  if (!rb) return;
  // With "False" the push follows the shot's own snapped forward at full bulletForce. Otherwise it
  // follows the muzzle with z dropped and the length not restored: a forward of (0.8, 0, 0.6) and
  // a force of 100 give a push of 80 along x.
  if (prefs().getString(keys::JoystickLeftRightSC) == "False") {
    rb->addForce(t.forward() * bulletForce, ForceMode::Impulse);
  } else {
    Vec3 f = muzzle->forward();
    rb->addForce(Vec3(f.x * bulletForce, f.y * bulletForce, 0), ForceMode::Impulse);
  }
}

// ---- Laser ----

void PlayerSettings::setLaserEnd(const Vec3& p) {
  // Point 1 is the far end and point 0 the muzzle. lineRay makes sure that both points exist
  // before it calls this.
  for (LineRenderer* line : {laserLine.get(), laserLineWhite.get()})
    if (line) line->setPosition(1, p);
  if (GameObject* dot = isin.get()) {
    dot->setActive(true);
    dot->transform().setLocalPosition(p);
  }
}

void PlayerSettings::lineRay() {
  Transform* muzzle = laserOrigin.get();
  if (!muzzle) return;
  Vec3 origin = muzzle->position();
  for (LineRenderer* line : {laserLine.get(), laserLineWhite.get()}) {
    if (!line) continue;
    if (line->positionCount() < 2) line->setPositionCount(2);
    line->setPosition(0, origin);
  }
  laserDirect = muzzle->forward();
  // Keeps the aim in the x-y plane. The vector is not normalized again, so a muzzle turned partly
  // towards z also draws a shorter beam when nothing stops it.
  laserDirect.z = 0;
  auto showGlow = [this](bool on, const Vec3& at) {
    if (GameObject* glow = isinPartical.get()) {
      glow->setActive(on);
      if (on) glow->transform().setPosition(at);
    }
  };
  // A muzzle pointing straight along z casts nothing.
  std::optional<RaycastHit> found;
  if (magnitude(laserDirect) > 1e-5f) found = engine().module<PhysicsWorld>().raycast(origin, laserDirect, gunRange);
  if (found && found->collider) {
    // Written only on a real hit, so after a miss this field still holds the previous one.
    hit = *found;
    const GameObject& target = found->collider->gameObject();
    // Only a bot reports player1 to its controller. The code then goes on, so the beam still ends
    // on the player.
    if (isBot && target.tag == "player1") {
      showGlow(false, hit.point);
      if (ShooterBotLink* bot = shooterBot.link()) bot->detectPlayer();
    }
    bool ground = target.tag == "Ground";
    // The beam stops at the ground or a player, and the glow shows on the ground only. Any other
    // collider is treated like a miss, and the beam is drawn to its full reach.
    if (ground || target.tag == "player1" || target.tag == "player2") {
      showGlow(ground, hit.point);
      setLaserEnd(hit.point);
      return;
    }
  }
  showGlow(false, origin);
  setLaserEnd(origin + laserDirect * gunRange);
}

}  // namespace pd
