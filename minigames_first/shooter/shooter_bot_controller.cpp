/*
 * Runs the computer opponent as two independent chains of timed routines, one for hops and one for
 * the gun. A routine waits, acts, draws its next delay and starts its successor, so one call to
 * startBot keeps both chains going. Entering an edge zone replaces the pending hop wait with a
 * shorter one, and a sighting during the aim replaces the rest of the aim with a short delay.
 */
#include "minigames_first/shooter/shooter_bot_controller.h"

#include "core/avatar/player_settings.h"
#include "core/shooter/torq_controller.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd {

namespace {
constexpr float kAimSeconds = 2;
}

void ShooterBotController::startBot() {
  jumpTime = rnd().rangeFloat(jumpTimeMin, jumpTimeMax);
  jumpCor = startRoutine(jumpRoutine());
  gunTime = rnd().rangeFloat(gunTimeMin, gunTimeMax);
  gunCor = startRoutine(gunRoutine());
}

// At an edge a hop along the leaning capsule's up axis only helps when it
// leans back toward the middle: below 0 at the back (+x) edge, above 0 at
// the front one. Exactly upright does not count.
bool ShooterBotController::mayJump() const {
  if (!inBack && !inForward) return true;
  const float tilt = torqController ? torqController->currrentRot : 0;
  // At the back edge a tilt of -5 passes and 5 fails; with both flags set no tilt passes.
  return (!inBack || tilt < 0) && (!inForward || tilt > 0);
}

Routine ShooterBotController::jumpRoutine() {
  co_await waitSeconds(jumpTime);
  if (mayJump()) {
    if (PlayerSettings* p = playerSettings.get())
      p->JumpShooter();
    else
      log::debug("shooter", "the computer has no avatar to jump with");
  }
  // Read again after the wait, so a bot that left the edge meanwhile returns to the longer delay.
  const bool atEdge = inBack || inForward;
  jumpTime = atEdge ? rnd().rangeFloat(cornerJumpTimeMin, cornerJumpTimeMax) : rnd().rangeFloat(jumpTimeMin, jumpTimeMax);
  jumpCor = startRoutine(jumpRoutine());
}

void ShooterBotController::restartJumps() {
  // Without this stop the pending routine would start its own successor and two hop chains would
  // run.
  stopRoutine(jumpCor);
  jumpTime = rnd().rangeFloat(cornerJumpTimeMin, cornerJumpTimeMax);
  jumpCor = startRoutine(jumpRoutine());
}

void ShooterBotController::enterTheBack() {
  inBack = true;
  restartJumps();
}

void ShooterBotController::enterTheForward() {
  inForward = true;
  restartJumps();
}

Routine ShooterBotController::gunRoutine() {
  co_await waitSeconds(gunTime);
  inGun = true;
  if (PlayerSettings* p = playerSettings.get()) p->GunForceOn();
  co_await waitSeconds(kAimSeconds);
  if (PlayerSettings* p = playerSettings.get()) p->GunForceOff();
  gunTime = rnd().rangeFloat(gunTimeMin, gunTimeMax);
  gunCor = startRoutine(gunRoutine());
  inGun = false;
}

void ShooterBotController::detectPlayer() {
  if (!inGun) return;
  // Ends the aim before its own GunForceOff; clearing inGun below makes further sightings of the
  // same aim do nothing.
  stopRoutine(gunCor);
  waitCor = startRoutine(delayedFire());
  inGun = false;
}

Routine ShooterBotController::delayedFire() {
  waitTime = rnd().rangeFloat(waitTimeMin, waitTimeMax);
  co_await waitSeconds(waitTime);
  if (PlayerSettings* p = playerSettings.get()) p->GunForceOff();
  gunTime = rnd().rangeFloat(gunTimeMin, gunTimeMax);
  gunCor = startRoutine(gunRoutine());
}

}  // namespace pd
