#include "boxing/bot_controller.h"

#include "boxing/bot_profile.h"
#include "boxing/player_controller.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/render/renderer.h"

namespace pd {

namespace {
constexpr float kGuardTime = 2.5f;                   // s, scaled
constexpr float kCornerWaitMin = 0.2f, kCornerWaitMax = 0.3f;  // before jumping out of a corner
constexpr float kBackWaitMin = 0.2f, kBackWaitMax = 0.5f;      // before each backward push
constexpr int kGuardAfterBlows = 2;                  // a guard needs more blows than this
}  // namespace

void BotControllerBoxing::registerMethods(MethodTable& m) { m.add("outGuard", [this] { outGuard(); }); }

void BotControllerBoxing::startBot() {
  checkPunch = false;
  isStarted = true;
  forwardMove = false;
}

void BotControllerBoxing::ResumeWork() { startBot(); }

// A brain wired without its boxer or profile stays idle and says so once.
bool BotControllerBoxing::ready() {
  if (controller && botProfile) return true;
  if (!warned_) {
    warned_ = true;
    log::warning("boxing", "computer brain on '" + gameObject().name + "' has no " +
                               (controller ? "profile" : "boxer") + "; it stays idle");
  }
  return false;
}

void BotControllerBoxing::update() {
  if (isStarted && !inLowEnergy && ready()) checkFront();
}

void BotControllerBoxing::mark(const Color& c) {
  if (SpriteRenderer* r = moveAlert.get()) r->color = c;
}

void BotControllerBoxing::checkFront() {
  if (whatDistance < minDistance) {
    if (!checkPunch) startPunching();
    if (inGuard) return;
    stopForward();
    stopBackward();
    return;
  }
  if (inGuard) return;
  if (!forwardMove) {
    forwardMove = true;
    torqCor = startRoutine(forwardLoop());
  }
  stopPunching();
}

void BotControllerBoxing::startPunching() {
  checkPunch = true;
  punchCor = startRoutine(punchLoop());
}

void BotControllerBoxing::stopPunching() {
  if (!checkPunch) return;
  stopRoutine(punchCor);
  checkPunch = false;
}

void BotControllerBoxing::stopForward() {
  if (!forwardMove) return;
  stopRoutine(torqCor);
  mark(resetColor);
  forwardMove = false;
}

void BotControllerBoxing::stopBackward() {
  if (!backwardMove) return;
  stopRoutine(torqCor);
  mark(resetColor);
  backwardMove = false;
}

void BotControllerBoxing::startBackward() {
  if (backwardMove) return;
  backwardMove = true;
  torqCor = startRoutine(backwardLoop());
}

Routine BotControllerBoxing::punchLoop() {
  for (;;) {
    mark(punchColor);
    if (playerControllerBoxing* p = controller.get()) p->punchControl();
    co_await waitSeconds(rnd().rangeFloat(punchTimeMin, punchTimeMax));
  }
}

Routine BotControllerBoxing::forwardLoop() {
  for (;;) {
    co_await waitUntil([this] { return isGrounded; });
    co_await waitSeconds(rnd().rangeFloat(torqTimeMin, torqTimeMax));
    if (playerControllerBoxing* p = controller.get()) p->torqControl(1);
  }
}

// Out of a corner it jumps first, and keeps jumping while still in it.
Routine BotControllerBoxing::backwardLoop() {
  for (;;) {
    co_await waitUntil([this] { return isGrounded; });
    if (onCorner) {
      co_await waitSeconds(rnd().rangeFloat(kCornerWaitMin, kCornerWaitMax));
      if (playerControllerBoxing* p = controller.get()) p->jumpControl();
      if (onCorner) continue;
    }
    co_await waitSeconds(rnd().rangeFloat(kBackWaitMin, kBackWaitMax));
    if (playerControllerBoxing* p = controller.get()) p->torqControl(2);
  }
}

void BotControllerBoxing::retreat() {
  stopForward();
  startBackward();
  stopPunching();
  if (botProfile) botProfile->smartPunch();
}

void BotControllerBoxing::getGuard() {
  invoke("outGuard", kGuardTime);
  inGuard = true;
  retreat();
}

void BotControllerBoxing::outGuard() {
  inGuard = false;
  stopBackward();
  if (botProfile) botProfile->normalPunch();
}

void BotControllerBoxing::lowEnergy() {
  if (inGuard) {
    cancelInvoke("outGuard");
    outGuard();
  }
  inLowEnergy = true;
  retreat();
}

void BotControllerBoxing::normalEnergy() {
  inLowEnergy = false;
  stopBackward();
  if (botProfile) botProfile->normalPunch();
}

// A backward loop already running keeps it going; otherwise the brain
// starts afresh and, after enough blows, guards.
void BotControllerBoxing::takePunch() {
  if (backwardMove) return;
  stopAll();
  if (playerControllerBoxing* p = controller.get()) p->botPunchTake();
  if (hitTakeCount > kGuardAfterBlows) getGuard();
}

void BotControllerBoxing::stopAll() {
  stopAllRoutines();
  checkPunch = forwardMove = backwardMove = inGuard = false;
}

void BotControllerBoxing::finishFight() {
  isStarted = false;
  stopAllRoutines();
  checkPunch = forwardMove = backwardMove = false;
}

void BotControllerBoxing::stopWork() {
  stopAllRoutines();
  checkPunch = forwardMove = backwardMove = false;
  isStarted = false;
  if (playerControllerBoxing* p = controller.get()) p->clearSuperCharge();
}

}  // namespace pd
