/*
 * Turns a press and a release into a leap off the wall. Player input comes through update and the
 * computer's through botPressDown and botPressUp, and both end in the same aim and leap. isSticked
 * gates them: leap clears it and sets inFly, and from then on the flight turn and the extra
 * gravity shape the path. The wall moves and the glide back run from update too, after the input.
 */
#include "minigames_second/fighter/figth_capsule_control.h"

#include "minigames_second/fighter/fighter_bot_controller.h"
#include "minigames_second/fighter/fighter_control.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "platform/time/time.h"

namespace pd {

void figthCapsuleControl::registerMethods(MethodTable& m) {
  m.add("waitCollide", [this] { waitCollide(); });
  m.add("waitBonus", [this] { waitBonus(); });
  m.add("waitCol", [this] { waitCol(); });
  m.add("KeyForceCodeActive", [this] { KeyForceCodeActive(); });
  m.add("KeyForceCodePasif", [this] { KeyForceCodePasif(); });
  m.add("KeyForceCodeNotr", [this] { KeyForceCodeNotr(); });
  m.add("KeyForceKeyCodeWithBotActive", [this] { KeyForceKeyCodeWithBotActive(); });
  m.add("KeyForceKeyCodeWithBotPasif", [this] { KeyForceKeyCodeWithBotPasif(); });
  m.add("KeyForceKeyCodeWithBotNotr", [this] { KeyForceKeyCodeWithBotNotr(); });
}

float figthCapsuleControl::localHeight() const { return transform().localPosition().y; }

// Speeds are cleared so that the next leap, which adds its velocity to whatever the body has,
// starts from rest.
void figthCapsuleControl::holdStill(Rigidbody* rb) {
  if (!rb) return;
  rb->setVelocity(Vec3(0));
  rb->setAngularVelocity(Vec3(0));
  rb->setKinematic(true);
}

void figthCapsuleControl::start() {
  Transform& t = transform();
  // The start place and upright angles are taken once, before the random height is added, so
  // firstPos does not contain that height.
  if (!isFirst) {
    isFirst = true;
    firstPos = t.localPosition();
    upRot = t.localEulerAngles();
  }
  t.setLocalEulerAngles(upRot);
  inWinner = false;
  whatHeight = rnd().rangeFloat(minHeight, maxHeight);
  t.setLocalPosition(t.localPosition() + Vec3(0, whatHeight, 0));
  currentForce = force;
  const Vec3 angles = t.localEulerAngles();
  downRot = Vec3(angles.x, angles.y, 180);
  // Player 1's own scale is the left one and player 2's the right one; the other side mirrors z.
  // With (1, 1, 1), player 1 gets left (1, 1, 1) and right (1, 1, -1), and player 2 the reverse.
  if (Transform* s = scaleTransform.get()) {
    const Vec3 own = s->localScale(), mirrored(own.x, own.y, -own.z);
    leftScale = whatPlayer == 1 ? own : mirrored;
    rightScale = whatPlayer == 1 ? mirrored : own;
  }
  if (Animator* a = fighterAnimator.get()) {
    a->setBool("isStarted", true);
    a->setInteger("whatAnim", 0);
  }
  holdStill(capsuleRb.get());
  isSticked = true;
}

void figthCapsuleControl::startFighter() {
  isStarted = true;
  if (Animator* a = fighterAnimator.get()) {
    a->setBool("isStarted", true);
    a->setInteger("whatAnim", 0);
  }
  holdStill(capsuleRb.get());
  isSticked = true;
  // Wall 1 is the left one. The leap and the flight turn take their sign from this.
  whatWall = whatPlayer == 1 ? 1 : 2;
}

// ---- Input ----

bool figthCapsuleControl::pressedNow() const {
  // A code of 1 counts as a press on every frame it stays set, while getKeyDown reports only the
  // frame the key goes down.
  bool down = Input::getKeyDown(forceKeycode) || KeyForceKeyCode == 1;
  if (withBot) down = down || Input::getKeyDown(forceKeycodeWithBot) || KeyForceKeyCodeWithBot == 1;
  return down;
}

bool figthCapsuleControl::releasedNow() const {
  bool up = Input::getKeyUp(forceKeycode) || KeyForceKeyCode == 2;
  if (withBot) up = up || Input::getKeyUp(forceKeycodeWithBot) || KeyForceKeyCodeWithBot == 2;
  return up;
}

void figthCapsuleControl::update() {
  if (isStarted) {
    if (pressedNow() && isSticked && !isBot) {
      refs_.with(PD_REF(fighterControl), [](pd::fighterControl& f) { f.p1ReadyForJump(); });
      aim();
      inPress = true;
    }
    // inPress ties the release to a press accepted on the wall: a key pressed in flight and let go
    // after landing causes no leap.
    if (releasedNow() && isSticked && !isBot && inPress) {
      leap();
      inPress = false;
      // A leftover 2 would read as a release and end the next press in the frame it began.
      KeyForceKeyCode = 0;
      if (withBot) KeyForceKeyCodeWithBot = 0;
    }
  }
  turnInFlight();
  moveOnWall();
  glideBack();
}

// A sound asked for every frame of a hold starts once and plays on.
void figthCapsuleControl::playSearch() {
  if (AudioSource* s = searchSound.get(); s && !s->isPlaying()) s->play();
}

void figthCapsuleControl::aim() {
  playSearch();
  if (Animator* a = forceDirectAnim.get()) {
    a->speed = 1;
    a->setBool("forceDirect", true);
  }
}

void figthCapsuleControl::botPressDown() {
  if (isSticked) aim();
}

// There is no inPress here, so a release counts whenever the capsule is stuck.
void figthCapsuleControl::botPressUp() {
  if (isSticked) leap();
}

void figthCapsuleControl::leap() {
  // Pending wall moves are dropped first, or moveOnWall would keep pulling the flying capsule
  // towards its wall target.
  inWallCloseReset = inHeightReset = wasHeightReset = inUpperHeightReset = false;
  canCollide = false;
  Rigidbody* rb = capsuleRb.get();
  // The body must be dynamic before the push below, as a kinematic one does not respond to forces.
  if (rb) rb->setKinematic(false);
  const Transform* aimAt = forceDirection.get();
  if (ParticleSystem* p = jumpPart.get()) {
    if (aimAt) p->transform().setRotation(aimAt->rotation());
    p->play();
  }
  // From the right wall the leap runs against the aim's forward.
  const Vec3 along = aimAt ? aimAt->forward() : vec3::forward;
  if (rb) rb->addForce((whatWall == 1 ? along : -along) * currentForce, ForceMode::VelocityChange);
  if (Animator* a = fighterAnimator.get()) a->setInteger("whatAnim", 1);
  if (Animator* a = forceDirectAnim.get()) a->setBool("forceDirect", false);
  // canCollide stays false for the first 0.4 s of the leap.
  invoke("waitCollide", 0.4f);
  // Tells the referee's physics step to start watching for a fly-by.
  refs_.with(PD_REF(fighterControl), [](pd::fighterControl& f) { f.inCloseCheck = true; });
  if (AudioSource* s = searchSound.get()) s->stop();
  if (AudioSource* s = jumpSound.get()) s->play();
  isSticked = false;
  inFly = true;
}

void figthCapsuleControl::waitCollide() { canCollide = true; }

// ---- Flight ----

// The capsule turns along its path at full speed even in slow motion.
void figthCapsuleControl::turnInFlight() {
  if (!inFly || playerSticked || inWinner) return;
  Rigidbody* rb = capsuleRb.get();
  if (!rb) return;
  const Vec3 v = rb->velocity();
  Transform& t = transform();
  // Off the right wall the velocity is reversed, matching the reversed push in leap. The current
  // rotation is the fallback when the velocity gives no direction.
  whatRot = lookRotationOr(whatWall == 1 ? v : -v, t.rotation());
  // The clamp stops a long frame from overshooting: a rotLerp of 10 over 0.2 s would give 2 and is
  // held to 1.
  t.setRotation(lerp(t.rotation(), whatRot, mathf::clamp01(rotLerp * Time::unscaledDeltaTime())));
}

void figthCapsuleControl::fixedUpdate() {
  if (!isStarted) return;
  Rigidbody* rb = capsuleRb.get();
  // A capsule held on a wall is kinematic and gets no extra pull.
  if (!rb || rb->isKinematic()) return;
  // Falling uses gravityHigh; rising or level flight, with y at 0 or more, uses gravityLow.
  const float extra = rb->velocity().y < 0 ? gravityHigh : gravityLow;
  rb->addForce(vec3::down * extra, ForceMode::Acceleration);
}

// Called when the glide back arrives. The computer gets a fresh wait there, while a player's
// capsule has nothing to restart.
void figthCapsuleControl::restartBot() {
  if (!isBot) return;
  refs_.with(PD_REF(fighterBotController), [](FighterBotController& b) { b.newJumpCheck(); });
}

}  // namespace pd
