/*
 * Runs a pinata from its launch to its return to the pool. startPinata activates it and pushes it
 * off, and waitStart sets isStarted half a second later. From then on update holds a walking
 * pinata to targetVel or steers a bomb at targetTransform, while collisions rewrite targetVel or
 * set the bomb off. Every ending releases the stuck arrows, clears the flags and deactivates the
 * object before ParticleRepo lists it.
 */
#include "minigames_first/hunter/pinata_control.h"

#include <algorithm>
#include <cmath>

#include "core/avatar/player_settings.h"
#include "core/effects/particle_repo.h"
#include "core/match/game_control.h"
#include "minigames_first/hunter/arrow_control.h"
#include "minigames_first/hunter/hunter_notes.h"
#include "minigames_first/hunter/pin_spawn_control.h"
#include "minigames_first/hunter/pinata_destroy_part.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/math/mathf.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace pd {

namespace {

constexpr float kStartSeconds = 0.5f;  // the launch push
constexpr float kBurstAfter = 1.5f;    // a shot pinata drifts this long
constexpr float kReflectGuard = 0.2f;  // one touch bounces once

bool bounces(const GameObject& o) {
  for (const char* tag : {"Wall", "Pinata", "GoldPinata", "player1", "player2"})
    if (o.compareTag(tag)) return true;
  return false;
}

Vec3 flat(const Vec3& v) { return Vec3(v.x, 0, v.z); }

// Yaw only: the look rotation with its x and z parts dropped.
Quat yawOf(const Vec3& direction) {
  // With x and z gone the quaternion is shorter than one, so it has to be normalized before it can
  // serve as a rotation.
  Quat q = lookRotation(direction);
  q.x = 0;
  q.z = 0;
  return glm::normalize(q);
}

}  // namespace

pinataControl* pinataOf(GameObject& tagged) {
  if (auto* p = tagged.getComponentInParent<pinataControl>()) return p;
  tagged.engine().module<HunterNotes>().once(
      "pinata " + tagged.name,
      "'" + tagged.name + "' is tagged '" + tagged.tag + "' but has no pinata controller; arrows and radars pass it");
  return nullptr;
}

// Timed calls go by these strings, so a name handed to invoke or to shot must have an entry here,
// spelled the same.
void pinataControl::registerMethods(MethodTable& m) {
  m.add("startPinata", [this] { startPinata(); });
  m.add("waitStart", [this] { waitStart(); });
  m.add("waitReflect", [this] { waitReflect(); });
  m.add("stopNormalPinata", [this] { stopNormalPinata(); });
  m.add("stopGoldPinata", [this] { stopGoldPinata(); });
  m.add("stopBombPinata", [this] { stopBombPinata(); });
}

void pinataControl::start() {
  gameControl = engine().findObjectOfType<GameControl>();
  if (!partRepo) partRepo = engine().findObjectOfType<ParticleRepo>();
}

void pinataControl::play(const char* clip) {
  if (Animation* a = anim.get()) a->play(clip);
}

// ---- Launch ----

void pinataControl::startPinata() {
  gameObject().setActive(true);
  if (isBombPinata) {
    // Set before the routine starts, because its first target choice already picks between root2
    // and rootBot by this flag.
    if (PinSpawnControl* field = pinSpawnControl.get(); field && field->inBot) inBot = true;
    startRoutine(targetRoutine());
    if (AudioSource* s = bombTimeSound.get()) s->play();
  }
  play("PinataColorReset");
  inStart = true;
  // A velocity change ignores the body's mass, which is why spawnForce reads as metres per second.
  if (Rigidbody* body = rb.get()) body->addForce(transform().forward() * spawnForce, ForceMode::VelocityChange);
  invoke("waitStart", kStartSeconds);
}

void pinataControl::waitStart() {
  play(isBombPinata ? "PinataBombWalk" : "PinataWalk");
  Vec3 v = rb ? rb->velocity() : Vec3(0);
  // Out of a crate a pinata pops straight up and has no way to walk yet: it
  // sets off at no less than its bounce speed, in a random direction when
  // the pop left it hardly any.
  Vec3 walk = flat(v);
  // With upVelLimit 2.5 the threshold is 1.25. A flat speed of 1 gets a random heading at 2.5, a
  // speed of 2 keeps its heading and is raised to 2.5, and a speed of 4 stays as it is.
  if (magnitude(walk) < 0.5f * upVelLimit) {
    const float a = engine().random().rangeFloat(0, 360) * mathf::Deg2Rad;
    walk = Vec3(std::sin(a), 0, std::cos(a));
  }
  walk = normalized(walk) * std::max(magnitude(walk), upVelLimit);
  targetVel = Vec3(walk.x, v.y, walk.z);
  inStart = false;
  isStarted = true;
}

// ---- Motion ----

void pinataControl::fixedUpdate() {
  Rigidbody* body = rb.get();
  if (!body) return;
  // Comes on top of whatever gravity the body has, and works during the launch too, since
  // isGrounded is tracked before isStarted is set.
  if (!isGrounded) body->addForce(vec3::down * gravityForce);
  if (inStart) body->addForce(transform().forward() * startForce);
}

void pinataControl::update() {
  if (isBombPinata && gameControl && gameControl->inDead)
    if (AudioSource* s = bombTimeSound.get(); s && s->isPlaying()) s->stop();
  if (!isStarted) return;
  if (isBombPinata)
    chase();
  else
    walk();
}

void pinataControl::walk() {
  Rigidbody* body = rb.get();
  if (!body) return;
  // Recorded before the velocity is overwritten, and also during the reflect guard: bounce needs
  // the speed from before the contact, which the body itself may have lost by the time the
  // collision is reported.
  lastVelocity = body->velocity();
  // Walking speed is renewed each frame so friction cannot slow it, while y is left to gravity.
  // During the guard after a bounce the body moves freely.
  if (!inReflect) body->setVelocity(Vec3(targetVel.x, lastVelocity.y, targetVel.z));
}

void pinataControl::chase() {
  Transform* target = targetTransform.get();
  Rigidbody* body = rb.get();
  if (!target || !body) return;
  bombPinataDirect = flat(target->position() - transform().position());
  // An avatar straight above or below gives a zero flat direction, from which no look rotation can
  // be made.
  if (normalized(bombPinataDirect) != Vec3(0)) {
    const Quat look = lookRotation(bombPinataDirect);
    // Covers a share of the remaining turn: at lerpVel 4 and a frame of 0.02 s that is 8 percent.
    transform().setRotation(firstDate ? lerp(transform().rotation(), look, lerpVel * Time::deltaTime()) : look);
  }
  const Vec3 v = normalized(bombPinataDirect) * upVelLimit;
  body->setVelocity(Vec3(v.x, body->velocity().y, v.z));
  body->setAngularVelocity(Vec3(0));
}

void pinataControl::onCollisionEnter(const Collision& c) {
  GameObject* other = c.gameObject;
  if (!other) return;
  // Kept up to date before the isStarted test, because the extra gravity in fixedUpdate depends on
  // it from the launch on.
  if (other->compareTag("Ground")) isGrounded = true;
  if (!isStarted) return;
  if (isBombPinata) {
    if (other->compareTag("player1") || other->compareTag("player2")) touchAvatar(c);
  } else if (bounces(*other)) {
    bounce(c);
  }
}

void pinataControl::onCollisionExit(const Collision& c) {
  if (c.gameObject && c.gameObject->compareTag("Ground")) isGrounded = false;
}

void pinataControl::bounce(const Collision& c) {
  Rigidbody* body = rb.get();
  if (!body || c.contacts.empty()) return;
  const Vec3 n = c.contacts.front().normal;
  const float s = magnitude(lastVelocity);
  const Vec3 d = normalized(lastVelocity);
  // Mirrors the heading at the first contact's normal. Walking along +x at 3 into a wall with
  // normal -x gives a targetVel of -3 along x; at a speed of 1 it would be -2.5.
  targetVel = flat(reflect(d, n) * std::max(s, upVelLimit));
  body->setVelocity(Vec3(targetVel.x, body->velocity().y, targetVel.z));
  body->setAngularVelocity(Vec3(0));
  if (normalized(targetVel) != Vec3(0)) {
    targetRot = yawOf(targetVel);
    transform().setRotation(targetRot);
  }
  // Holds walk back from setting the velocity until waitReflect clears the flag, so the body can
  // come away from what it touched.
  inReflect = true;
  invoke("waitReflect", kReflectGuard);
}

// ---- Bomb: target, touch, explosion ----

Routine pinataControl::targetRoutine() {
  for (;;) {
    chooseTarget();
    co_await waitSeconds(findTime);
  }
}

void pinataControl::chooseTarget() {
  Transform* p1 = root1.get();
  // Against the computer rootBot stands in for root2, and the distance, target and pitch below all
  // follow this choice.
  Transform* other = inBot ? rootBot.get() : root2.get();
  if (!p1 || !other) {
    engine().module<HunterNotes>().once("bomb roots " + gameObject().name,
                                        "bomb pinata '" + gameObject().name + "' lacks an avatar root; it stands");
    return;
  }
  const Vec3 at = transform().position();
  // Left squared, since only comparisons follow and the bands bDist1 to bDist3 are squared too.
  dist1 = sqrMagnitude(p1->position() - at);
  dist2 = sqrMagnitude(other->position() - at);
  // Equal distances go to player 1.
  const bool chaseOther = dist1 > dist2;
  targetTransform = chaseOther ? other : p1;
  AudioSource* tick = bombTimeSound.get();
  if (!tick) return;
  // An avatar 5 m away gives 25, between 9 and 36, so the ticking plays at 1.5; at 2 m it gives 4
  // and plays at 2.2.
  const float d = chaseOther ? dist2 : dist1;
  // On a band's edge the pitch stays as it was.
  if (d < bDist3)
    tick->pitch = bPitch3;
  else if (d > bDist3 && d < bDist2)
    tick->pitch = bPitch2;
  else if (chaseOther ? d > bDist2 : d > bDist2 && d < bDist1)
    tick->pitch = bPitch1;
}

void pinataControl::touchAvatar(const Collision& c) {
  hitPos = c.contacts.empty() ? transform().position() : c.contacts.front().point;
  const bool side1 = c.gameObject->compareTag("player1");
  playerSettings = c.gameObject->getComponentInParent<PlayerSettings>();
  if (PlayerSettings* p = playerSettings.get()) p->pinataBombHit(hitPos);
  // Must come before the field is told: the radars' bomb clean-up keeps whatever is still active,
  // so the pinata has to be inactive by then.
  explodePinata();
  if (PinSpawnControl* field = pinSpawnControl.get()) {
    if (side1)
      field->fireBombPinata1();
    else
      field->fireBombPinata2();
  }
}

void pinataControl::bombPinataGetShoot() {
  // With maxArrow 3 the first three arrows raise the count from 0 to 3, and the fourth finds 3 and
  // sets the bomb off.
  if (arrowCount >= maxArrow) {
    explodePinata();
    if (PinSpawnControl* field = pinSpawnControl.get()) field->fireBombByself();
    return;
  }
  ++arrowCount;
}

void pinataControl::explodePinata() {
  if (ParticleRepo* repo = partRepo.get()) {
    bombPart = repo->getBombPart();
    // Played while the pinata still stands where it went off; the effect is a separate pooled
    // object, so deactivating the pinata does not cut it short.
    playAt(bombPart.get(), transform().position());
  }
  stopBombPinata();
}

// ---- Shot and spent ----

void pinataControl::shot(const char* stop) {
  // From here the radars pass over this pinata. Clearing isStarted ends both the velocity hold and
  // the bouncing, so the body drifts until the named stop method runs.
  gotArrow = true;
  play("PinataColor");
  isStarted = false;
  invoke(stop, kBurstAfter);
}

void pinataControl::normalPinataGetShoot() { shot("stopNormalPinata"); }

void pinataControl::goldPinataGetShoot() {
  if (AudioSource* s = goldLoopSound.get()) s->stop();
  shot("stopGoldPinata");
}

void pinataControl::sendArrowsTolist() {
  // Moved into a local first, so the loop is not disturbed if an arrow changes arrowsOn while it
  // is being sent back.
  const std::vector<Ref<arrowControl>> stuck = std::move(arrowsOn);
  arrowsOn.clear();
  for (const Ref<arrowControl>& a : stuck)
    if (arrowControl* arrow = a.get()) arrow->sendArrowWithPinata();
}

void pinataControl::stopBody() {
  if (Rigidbody* body = rb.get()) {
    body->setVelocity(Vec3(0));
    body->setAngularVelocity(Vec3(0));
  }
}

// Shared ending of normal and gold pinatas. Arrows leave and the colour is reset while the object
// is still active, and clearing gotArrow lets the radars list it again after its next launch.
void pinataControl::burst() {
  if (ParticleRepo* repo = partRepo.get()) {
    pinDestroyPart = repo->getPinDestroy();
    playAt(pinDestroyPart.get(), transform().position());
  }
  sendArrowsTolist();
  gotArrow = false;
  isStarted = false;
  stopBody();
  play("PinataColorReset");
  gameObject().setActive(false);
}

void pinataControl::stopNormalPinata() {
  burst();
  // Listed last, so the pool receives a pinata that is already reset and inactive.
  if (ParticleRepo* repo = partRepo.get()) repo->listPinata(this);
}

void pinataControl::stopGoldPinata() {
  burst();
  if (ParticleRepo* repo = partRepo.get()) repo->listGoldPinata(this);
}

void pinataControl::stopBombPinata() {
  // A relaunched bomb must take its full number of arrows again.
  arrowCount = 0;
  sendArrowsTolist();
  gotArrow = false;
  isStarted = false;
  stopBody();
  gameObject().setActive(false);
  if (ParticleRepo* repo = partRepo.get()) repo->listBombPinata(this);
}

}  // namespace pd
