/*
 * Takes a bomb from sleeping to armed to exploded. Collisions and triggers both end in contact,
 * which finds the avatar responsible and then either bumps the bomb or sets it off, depending on
 * isAwake. Enough bumps call shapeAwake, which starts the targeting routine and books the arming;
 * from then on update chases the targetTransform that chooseTarget last set. inBot decides
 * throughout whether side 2 means the second player or the computer.
 */
#include "minigames_first/finder/bomb_shape_control.h"

#include "core/avatar/flat.h"
#include "core/avatar/player_settings.h"
#include "minigames_first/finder/shape_move.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"

namespace pd {

namespace {

void play(const Ref<AudioSource>& s) {
  if (s) s->play();
}
void play(const Ref<Animation>& a) {
  if (a) a->play();
}
void play(const Ref<ParticleSystem>& p) {
  if (p) p->play();
}

}  // namespace

// Delayed steps, found by name: the strings must match those given to invoke.
void bombShapeControl::registerMethods(MethodTable& m) {
  m.add("waitEyeAnim", [this] { play(eyeAnim); });
  m.add("waitCol", [this] { inCollision = false; });
  m.add("waitAwake", [this] {
    play(bombTimeSound);
    isAwake = true;
  });
}

void bombShapeControl::start() {
  // A random delay, so several bombs need not start their eye animation together.
  waitEyeTime = engine().random().rangeFloat(0, 1.5f);
  invoke("waitEyeAnim", waitEyeTime);
}

void bombShapeControl::onCollisionEnter(const Collision& c) {
  if (!c.collider) return;
  // Without contact points the bomb's own position stands in for the hit.
  const Vec3 point = c.contacts.empty() ? transform().position() : c.contacts.front().point;
  const Vec3 otherAt = c.transform ? c.transform->position() : c.collider->transform().position();
  contact(*c.collider, point, otherAt);
}

void bombShapeControl::onTriggerEnter(Collider& other) {
  const Vec3 at = other.transform().position();
  // A trigger reports no contact point, so the other's position serves both as the hit and as the
  // side to be pushed from.
  contact(other, at, at);
}

void bombShapeControl::contact(Collider& other, const Vec3& point, const Vec3& otherAt) {
  const std::string& tag = other.tag();
  PlayerSettings* avatar = nullptr;
  if (tag == "player1" || tag == "player2") {
    avatar = other.gameObject().getComponentInParent<PlayerSettings>();
    if (!avatar) return;
    if (tag == "player1")
      player1 = avatar;
    else
      (inBot ? botPlayer : player2) = avatar;
  } else if (tag == "Chicken") {
    // Only a shape in someone's hands: a delivered one rests in its slot.
    auto* shape = other.gameObject().getComponentInParent<pd::shapeMove>();
    if (!shape || !shape->carried()) return;
    shapemove = shape;
    avatar = shape->playerSettings.get();
    if (!avatar) return;
  } else {
    return;
  }
  // A guarded avatar neither bumps nor sets off the bomb, and the same holds for a shape it
  // carries.
  if (avatar->inGuard) return;
  // An armed bomb goes off; a sleeping or waking one is bumped.
  if (isAwake) {
    explode(*avatar, point);
    return;
  }
  bump(otherAt);
}

void bombShapeControl::bump(const Vec3& from) {
  // One touch can report several contacts; inCollision lets a single one count per 0.2 s.
  if (inCollision || isAwake) return;
  play(collisionSound);
  // Flattened, so a bump from above or below does not push the bomb up or down.
  colForceDirect = normalized(flat(transform().position() - from));
  if (Rigidbody* body = rb.get()) body->addForce(colForceDirect * collisionForce, ForceMode::VelocityChange);
  collisionCounter += 1;
  invoke("waitCol", 0.2f);
  // With topCounter 1 the first bump gives 1 > 1, which is false; the second gives 2 > 1 and wakes
  // it.
  if (collisionCounter > topCounter) shapeAwake();
  inCollision = true;
}

void bombShapeControl::shapeAwake() {
  play(awakeSound);
  play(awakeAnim);
  play(colorAnim);
  if (sleepPart) sleepPart->stop();
  play(smokePart);
  (inBot ? findCor1P : findCor2P) = startRoutine(findLoop());
  // Targeting is already running during this second, while update still waits for isAwake, so the
  // chase can begin with a target chosen.
  invoke("waitAwake", 1);
}

Routine bombShapeControl::findLoop() {
  for (;;) {
    chooseTarget();
    co_await waitSeconds(findTime);
  }
}

// d is a squared distance: 4 m gives 16, between 9 and 36, hence bPitch2. A value exactly on a
// band's edge keeps the present pitch, as does side 1 at 100 or more; for side 2 everything beyond
// bDist2 gets bPitch1.
float bombShapeControl::pitchFor(float d, bool nearSide2) const {
  const float keep = bombTimeSound ? bombTimeSound->pitch : bPitch1;
  if (d < bDist3) return bPitch3;
  if (d > bDist3 && d < bDist2) return bPitch2;
  if (nearSide2 ? d > bDist2 : (d > bDist2 && d < bDist1)) return bPitch1;
  return keep;
}

void bombShapeControl::chooseTarget() {
  Transform* one = root1.get();
  Transform* two = (inBot ? rootBot : root2).get();
  PlayerSettings* sideOne = player1.get();
  PlayerSettings* sideTwo = (inBot ? botPlayer : player2).get();
  const Vec3 at = transform().position();
  dist1 = one ? sqrMagnitude(one->position() - at) : 0;
  dist2 = two ? sqrMagnitude(two->position() - at) : 0;
  float pitch = 0;
  // Equal distances go to side 1. If the nearer avatar is dead, the other one is chased.
  if (dist1 > dist2) {
    targetTransform = sideTwo && sideTwo->isDead ? one : two;
    pitch = pitchFor(dist2, true);
  } else {
    targetTransform = sideOne && sideOne->isDead ? two : one;
    pitch = pitchFor(dist1, false);
  }
  if (bombTimeSound) bombTimeSound->pitch = pitch;
}

void bombShapeControl::update() {
  if (!isAwake) return;
  Transform* target = targetTransform.get();
  Rigidbody* body = rb.get();
  if (!target || !body) return;
  bombDirect = flat(target->position() - transform().position());
  // Directly above or below the target there is no heading to turn to, so rotation and velocity
  // stay as they are.
  if (bombDirect == Vec3(0)) return;
  transform().setRotation(lookRotation(bombDirect));
  targetVel = normalized(bombDirect) * bombVel;
  // Vertical speed is kept, or gravity's pull would be wiped out every frame.
  targetVel.y = body->velocity().y;
  body->setVelocity(targetVel);
  // Stops spin left by collisions from working against the rotation set above.
  body->setAngularVelocity(Vec3(0));
}

void bombShapeControl::explode(PlayerSettings& victim, const Vec3& at) {
  play(explodeSound);
  // The effects move to the bomb's parent before the bomb is deactivated, or they would vanish
  // with it.
  for (const Ref<Transform>& left : {explodeDecal, explodePart})
    if (Transform* t = left.get()) t->setParent(transform().parent());
  play(explodedecalPart);
  play(explodepart);
  playersettings = &victim;
  hitPos = at;
  gameObject().setActive(false);
  victim.shapeBombHit(hitPos);
}

}  // namespace pd
