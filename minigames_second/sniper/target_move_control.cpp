/*
 * Moves a crosshair by easing a current speed and heading towards wanted ones. The press, release,
 * fire and bonus calls mostly set the wanted speed and the mode, update does the easing, and
 * fixedUpdate moves the transform. canWallMove marks free mode, in which walls turn the crosshair;
 * inWallmove marks the time after a bounce, when the gun's direction is ignored until pressOn.
 */
#include "minigames_second/sniper/target_move_control.h"

#include "core/match/game_control.h"
#include "minigames_second/sniper/gun_press_control.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/math/mathf.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/time/time.h"

namespace pd {

// Without a match controller the crosshair counts as not stopped.
bool targetMoveControl::stopped() const {
  const GameControl* gc = gmControl.get();
  return gc && gc->StopGameNewGames;
}

// The crosshair travels by its position, so speed the body picked up in a collision would be added
// to that as drift.
void targetMoveControl::still() {
  if (Rigidbody* body = rb.get()) {
    body->setVelocity(Vec3(0));
    body->setAngularVelocity(Vec3(0));
  }
}

void targetMoveControl::steeredLook(bool on) {
  if (Animator* a = gunTargetAnim.get()) a->setBool("isTarget", on);
}

// The first heading is mostly along +x.
void targetMoveControl::startTargetMove() {
  curSpeed = normalSpeed;
  const Vec3 e = transform().eulerAngles();
  // Angles serve as a direction here: (200, 10, 0) has a normalized value of about (0.999, 0.05,
  // 0).
  moveDirect = Vec3(engine().random().rangeFloat(0, 360), e.y, e.z);
  isStarted = true;
}

float targetMoveControl::pressRuleSpeed() const {
  return inIce ? icePressSpeed : inFire ? firePressSpeed : pressSpeed;
}

float targetMoveControl::freeRuleSpeed() const {
  return inIce ? iceNormalSpeed : inFire ? fireNormalSpeed : normalSpeed;
}

void targetMoveControl::pressOn() {
  still();
  canWallMove = false;
  // Ends a bounce, so update takes the gun's direction again.
  inWallmove = false;
  targetSpeed = pressRuleSpeed();
  steeredLook(true);
}

// Keeps the press speed and the steered look, and walls still do not turn the crosshair;
// pressOffWithoutMove is what returns it to free mode.
void targetMoveControl::pressOffWithMove() {
  targetSpeed = pressRuleSpeed();
  canWallMove = false;
}

void targetMoveControl::pressOffWithoutMove() {
  targetSpeed = freeRuleSpeed();
  steeredLook(false);
  canWallMove = true;
}

void targetMoveControl::stopForFire() {
  // Clearing the current speed too stops the crosshair at once instead of easing it out. It stays
  // put until a press, release or bonus call sets a new wanted speed.
  curSpeed = 0;
  targetSpeed = 0;
}

void targetMoveControl::targetOnColor() {
  if (SpriteRenderer* s = targetSprite.get()) s->color = targetGreenColor;
}

void targetMoveControl::targetOffColor() {
  if (SpriteRenderer* s = targetSprite.get()) s->color = targetResetColor;
}

// A bonus sets its own speed at once; its end sets the plain one, even
// while the other bonus runs.
void targetMoveControl::fireBonusOn() {
  inFire = true;
  // canWallMove tells free from steered mode, so a bonus that arrives during steering gives the
  // press speed.
  targetSpeed = canWallMove ? fireNormalSpeed : firePressSpeed;
}

void targetMoveControl::fireBonusOff() {
  inFire = false;
  targetSpeed = canWallMove ? normalSpeed : pressSpeed;
}

void targetMoveControl::iceBonusOn() {
  inIce = true;
  targetSpeed = canWallMove ? iceNormalSpeed : icePressSpeed;
}

void targetMoveControl::iceBonusOff() {
  inIce = false;
  targetSpeed = canWallMove ? normalSpeed : pressSpeed;
}

void targetMoveControl::update() {
  if (stopped()) return;
  const float dt = Time::deltaTime();
  if (!inWallmove)
    if (const pd::gunPressControl* gun = gunPressControl.get()) {
      pressMoveDirect = gun->pressTargetVector;
      targetMoveDirect = gun->pressTargetVector;
    }
  // Each frame closes a share of the gap: at 0.02 s that is 10 * 0.02 = 20% for the heading and 8%
  // for the speed, so 4 m/s heading for 7 becomes 4.24. The clamp keeps a long frame from
  // overshooting.
  moveDirect += (targetMoveDirect - moveDirect) * mathf::clamp01(rotLerp * dt);
  curSpeed += (targetSpeed - curSpeed) * mathf::clamp01(speedLerp * dt);
}

void targetMoveControl::fixedUpdate() {
  if (!isStarted || stopped()) return;
  // Normalizing leaves the speed to curSpeed alone, however long the eased heading is.
  transform().setPosition(transform().position() + normalized(moveDirect) * curSpeed * Time::deltaTime());
}

// In free mode a wall sends the crosshair back the way it came, and the
// input no longer turns it until it is steered again.
void targetMoveControl::onCollisionEnter(const Collision& c) {
  if (!canWallMove || !c.collider || !c.collider->compareTag("Wall")) return;
  inWallmove = true;
  still();
  // Mirrors the part of the heading that runs into the wall: (3, 1, 0) against the normal (-1, 0,
  // 0) becomes (-3, 1, 0). This is the wanted heading; update eases the real one towards it.
  // Without a contact point the old wanted heading stays.
  if (!c.contacts.empty()) targetMoveDirect = reflect(moveDirect, normalized(c.contacts.front().normal));
}

}  // namespace pd
