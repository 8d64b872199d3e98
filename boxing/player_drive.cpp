// The computer's and the boxing menu's drive through the boxer: timed lean
// pushes (in real time, so a push keeps its length in slowed time), the
// computer's punch with its glove, the jump, the reaction to a blow and the
// menu's alternating demo punches.
#include "boxing/game_control.h"
#include "boxing/hit_controller.h"
#include "boxing/player_controller.h"
#include "boxing/sound_pick.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"

namespace pd {

namespace {
constexpr float kForwardStart = 0.2f;   // s, real, before a forward push
constexpr float kBackwardStart = 0.1f;  // s, real, before a backward push
constexpr float kBackwardPush = 0.25f;  // s, real
constexpr int kJumpChances = 6;         // a forward push ends in a jump unless the draw is 0
// A computer head-butt needs the body tilted more than 45 degrees either way.
constexpr float kButtLow = 45, kButtHigh = 315;
// The menu's demo punches: the pause before each and its hold (s, scaled).
constexpr float kMenuPauseMin = 0.4f, kMenuPauseMax = 0.9f;
constexpr float kMenuHoldMin = 0.2f, kMenuHoldMax = 0.4f;
// Arm markers: 1 and 2 the punching arm, 21 and 11 the arm that goes next.
constexpr int kLeft = 1, kRight = 2, kLeftNext = 21, kRightNext = 11;
}  // namespace

void playerControllerBoxing::torqControl(int whatDirect) { torqCor = startRoutine(lean(whatDirect)); }

Routine playerControllerBoxing::lean(int whatDirect) {
  if (whatDirect == 1) {
    co_await waitRealSeconds(kForwardStart);
    torqStateint = 1;
    co_await waitRealSeconds(rnd().rangeFloat(torqWaitMin, torqWaitMax));
    whatJump = rnd().rangeInt(0, kJumpChances);
    if (whatJump != 0) jumpControl();
    torqStateint = 3;
  } else if (whatDirect == 2) {
    co_await waitRealSeconds(kBackwardStart);
    torqStateint = 2;
    co_await waitRealSeconds(kBackwardPush);
    jumpControl();
    torqStateint = 3;
  }
}

// Knocked out, a push still under way lands nothing.
void playerControllerBoxing::jumpControl() {
  if (!grounded() || !isStarted || inDead) return;
  if (isGrounded) playSound(groundJumpSound);
  jumpKick(kButtLow, kButtHigh);
}

void playerControllerBoxing::dash() {
  if (ragdollRigid && ragdoll)
    ragdollRigid->addForceAtPosition(ragdoll->forward() * punchDashForce, ragdoll->up(), ForceMode::VelocityChange);
}

GameControlBoxing* playerControllerBoxing::matchOf() const { return inMenu ? nullptr : gamecontrol.get(); }

// Every punch is marked left-next first, so the computer always punches
// with its left arm.
void playerControllerBoxing::punchControl() {
  if (!CanPunch || inHit) return;
  randomArmint = kLeftNext;
  punchCor = startRoutine(botPunch());
}

Routine playerControllerBoxing::botPunch() {
  hitControllerBoxing* hc = hitcontroller.get();
  if (randomArmint == kLeftNext) {
    randomArmint = kLeft;
    if (hc && !inLow) hc->LeftOpen();
  } else if (randomArmint == kRightNext) {
    randomArmint = kRight;
    if (hc && !inLow) hc->RightOpen();
  }
  if (GameControlBoxing* gc = matchOf()) gc->inPunch2 = true;
  playPick(inLow ? lowEnegyPunch : punchSounds);
  dash();
  inPunch = true;
  co_await waitSeconds(rnd().rangeFloat(botPunchHoldMin, botPunchHoldMax));
  inPunch = false;
  closeGloves();
  if (GameControlBoxing* gc = matchOf()) {
    gc->inPunch2 = false;
    gc->strengthCheck2 = true;
  }
  if (randomArmint == kLeft) randomArmint = kRightNext;
  else if (randomArmint == kRight) randomArmint = kLeftNext;
}

// Gloves already armed stay armed until they land or the next punch ends.
// The stamina may refill as after a finished punch: a punch cut short
// after the bar went low would otherwise leave the computer low, and so
// without punches, for the rest of the round.
void playerControllerBoxing::botPunchTake() {
  stopRoutine(torqCor);
  stopRoutine(punchCor);
  torqStateint = 3;
  inPunch = false;
  if (GameControlBoxing* gc = matchOf()) {
    gc->inPunch2 = false;
    gc->strengthCheck2 = true;
  }
}

void playerControllerBoxing::menuPunchControl() {
  randomArmint = kLeftNext;
  menuPunchCor = startRoutine(menuPunches());
}

// Alternates the arms; opens no glove and tells no match.
Routine playerControllerBoxing::menuPunches() {
  for (;;) {
    co_await waitSeconds(rnd().rangeFloat(kMenuPauseMin, kMenuPauseMax));
    if (randomArmint == kLeftNext) randomArmint = kLeft;
    else if (randomArmint == kRightNext) randomArmint = kRight;
    dash();
    inPunch = true;
    co_await waitSeconds(rnd().rangeFloat(kMenuHoldMin, kMenuHoldMax));
    inPunch = false;
    if (randomArmint == kRight) randomArmint = kLeftNext;
    else if (randomArmint == kLeft) randomArmint = kRightNext;
  }
}

void playerControllerBoxing::clearSuperCharge() {
  timerindicator = 0;
  teksefer2 = false;
  superpunchKeycodeButton = false;
  if (hitControllerBoxing* hc = hitcontroller.get()) {
    if (hc->bonusHandPart1) hc->bonusHandPart1->stop();
    if (hc->bonusHandPart2) hc->bonusHandPart2->stop();
  }
}

}  // namespace pd
