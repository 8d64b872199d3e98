// The human player's joystick and keys: a target velocity for the root, the
// walk flags, the turn toward the move direction, the hunter's aim and the
// slicer dash.
#include "core/avatar/apr_controller.h"
#include "core/avatar/flat.h"
#include "core/links/crossbow_link.h"
#include "core/match/game_table.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/input/joystick.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"

namespace pd {

namespace {

bool held(KeyCode a, KeyCode b) { return Input::getKey(a) || Input::getKey(b); }

// The hunter's crossbow belongs to the hunter games only, not to the
// restaurant, runner, fighter or sniper scenes that reuse hunter bodies.
bool crossbowGame() { return !playsInSecondPartyScene(storedGame(prefs())); }

}  // namespace

// The axis values come from the joystick alone. Keys only mark an axis as in use, and a joystick
// marks both. Player 1 without inBot reads nothing and keeps its old values.
void APRController::readInput() {
  Joystick* js = joystick.get();
  float h = js ? js->horizontal() : 0.0f;
  float v = js ? js->vertical() : 0.0f;
  if (whatPlayer != 1) {
    inXAxis = held(forward, backward) || js;
    inZAxis = held(left, right) || js;
    xAxis = h;
    zAxis = v;
  } else if (inBot) {
    inXAxis = held(forward, backward) || held(forwardFor1p, backwardFor1p) || js;
    inZAxis = held(left, right) || held(leftFor1p, rightFor1p) || js;
    // Still last frame's stick, since the new values are stored just below; it is added to what
    // inputStep already put in forceVector.
    forceVector += Vec3(xAxisFor1p, 0, zAxisFor1p);
    xAxis = xAxisFor1p = h;
    zAxis = zAxisFor1p = v;
  }
}

void APRController::updateTurnVector() {
  float dt = Time::deltaTime();
  // An active axis is copied at once. A released one keeps its old value for the reset time and
  // then follows only if the other axis is still active. Letting go of a diagonal with the two
  // keys a few frames apart, within 0.2 s, therefore leaves the body facing diagonally.
  auto hold = [dt](bool active, bool otherActive, float& counter, float reset, float& out, float in) {
    if (active) {
      counter = reset;
      out = in;
      return;
    }
    if (counter > 0) counter -= dt;
    if (counter <= 0) {
      if (otherActive) out = in;
      counter = 0;
    }
  };
  hold(inXAxis, inZAxis, xCounter, xCounterReset, rotVector.x, forceVector.x);
  hold(inZAxis, inXAxis, zCounter, zCounterReset, rotVector.z, forceVector.z);
}

void APRController::moveRoot(const Vec3& goal) {
  // With moveLerp 0.2, a root at rest and a goal of 5, the speed goes 1, 1.8, 2.44 on successive
  // calls. The goals passed in are level, so vertical speed is drawn toward zero too.
  if (Rigidbody* root = RootRigid.get())
    root->setVelocity(lerp(root->velocity(), goal, mathf::clamp01(moveLerp)));
}

void APRController::inputStep() {
  bool walker = isSlicer || isHunter || isChatcher || isFinder || isRunner;
  if (walker || isHammer) {
    // Built before readInput, so movement uses the axes read in the frame before.
    forceVector = Vec3(xAxis, 0, zAxis);
    readInput();
    if (walker) updateTurnVector();
  }
  bool moving = xAxis != 0 || zAxis != 0 || xAxisFor1p != 0 || zAxisFor1p != 0;
  if (moving) {
    movePress = true;
    workDash = true;
    moveRoot(forceVector * moveSpeed);
    // moveAxisUsed makes this happen once per press; the flags then hold until the axes return to
    // zero.
    if (!WalkForward && !moveAxisUsed) {
      WalkForward = true;
      WalkBackward = false;
      moveAxisUsed = true;
      isKeyDown = true;
    }
    if (isHunter && !isRagdolled && crossbowGame()) {
      if (CrossbowLink* bow = arbaletControl.link()) bow->startArbalet();
      // Comes after moveRoot: the body moves by the stick, and only then does forceVector become
      // the direction to the target that turnStep faces.
      aimHunter();
      if (!hunterAiming_) {
        hunterAiming_ = true;
        startRoutine(hunterAimRoutine());
      }
    }
  } else {
    if (WalkForward || (WalkBackward && moveAxisUsed)) {
      WalkForward = WalkBackward = false;
      moveAxisUsed = isKeyDown = false;
    }
    if (isHammer) xAxis = zAxis = 0;
    // Slows the root by the same blend instead of stopping it dead.
    moveRoot(Vec3(0));
    // workDash is set only by moving, so a dash is requested by releasing after a move, not by
    // standing still.
    if (walker && !inXAxis && !inZAxis && workDash) isDash = true;
  }
  if (!inXAxis && !inZAxis && isHunter && !isRagdolled)
    if (CrossbowLink* bow = arbaletControl.link()) bow->stopArbalet();
}

void APRController::aimHunter() {
  // Without a target or root, forceVector keeps the stick direction.
  GameObject* target = inBot ? playerbot.get() : player.get();
  GameObject* root = part(body_part::Root);
  if (!target || !root) return;
  forceVector = flat(target->transform().position() - root->transform().position());
}

// Refreshes the aim every 0.2 s of waiting and has no exit of its own.
Routine APRController::hunterAimRoutine() {
  for (;;) {
    co_await waitSeconds(0.2f);
    aimHunter();
  }
}

void APRController::turnStep() {
  bool walker = isSlicer || isHunter || isChatcher || isFinder || isRunner;
  if (!walker || !movePress || inAir || isRagdolled) return;
  ConfigurableJoint* rootJoint = joint(body_part::Root);
  if (!rootJoint) return;
  if (isHunter && isClosePinata) {
    GameObject* root = part(body_part::Root);
    if (closestPinata && root)
      rotPinataVector = flat(closestPinata->transform().position() - root->transform().position());
  }
  const Vec3& aim = isHunter ? forceVector : rotVector;
  // A released stick or a target reached gives no direction: keep facing.
  if (normalized(aim) == Vec3(0)) return;
  Quat look = lookRotation(aim);
  if (isHunter) targetRot = look;
  // The joint takes the inverse of the wanted facing. A 0.02 s step at turnSpeed 6 covers 0.12 of
  // the remaining turn, so turning slows as it nears the goal.
  rootJoint->setTargetRotation(slerp(rootJoint->targetRotation(), inverse(look), Time::deltaTime() * turnSpeed));
}

void APRController::dashStep() {
  // Clearing both flags gives one dash per release; the next needs a new movement to set workDash
  // again.
  if (isSlicer && isDash && workDash) {
    BotDash();
    workDash = false;
    isDash = false;
  }
}

}  // namespace pd
