/*
 * Plays the computer's side as a random wait followed by a press of random length, with
 * checkTarget joining the two. The cycle does not repeat by itself: newJumpCheck has to start the
 * next one.
 */
#include "minigames_second/fighter/fighter_bot_controller.h"

#include "minigames_second/fighter/figth_capsule_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd {

void FighterBotController::registerMethods(MethodTable& m) { m.add("checkTarget", [this] { checkTarget(); }); }

void FighterBotController::startBot() {
  if (isStarted) return;
  randomMoveCor = startRoutine(randomMoveCorot());
  isStarted = true;
}

void FighterBotController::newJumpCheck() {
  if (!isStarted) return;
  // Two waits running together would each end in a press.
  stopRoutine(randomMoveCor);
  randomMoveCor = startRoutine(randomMoveCorot());
}

Routine FighterBotController::randomMoveCorot() {
  inWaitForJump = true;
  waitTime = rnd().rangeFloat(minWaitTime, maxWaitTime);
  co_await waitSeconds(waitTime);
  checkTarget();
  inWaitForJump = false;
}

void FighterBotController::checkTarget() {
  Transform* target = targetTransform.get();
  Transform* self = botTransform.get();
  if (!target || !self) {
    log::debug("fighter", "the computer has no capsule or target; it waits");
    return;
  }
  targetHeight = target->localPosition().y - self->localPosition().y;
  pressTime = rnd().rangeFloat(minPressTime, maxPressTime);
  // A target level with or below the bot gets a shorter hold: 1 s becomes 0.6 s.
  if (targetHeight <= 0) pressTime *= 0.6f;
  stopRoutine(pressCor);
  pressCor = startRoutine(pressCorot());
}

Routine FighterBotController::pressCorot() {
  if (figthCapsuleControl* c = fightCapsuleControl.get()) c->botPressDown();
  co_await waitSeconds(pressTime);
  if (figthCapsuleControl* c = fightCapsuleControl.get()) c->botPressUp();
}

void FighterBotController::p1ReadyForJump() {
  // Only a running wait can be cut short. Clearing the flag below means that a press reported on
  // several frames still queues a single early leap.
  if (!inWaitForJump) return;
  stopRoutine(randomMoveCor);
  suddenWaitTime = rnd().rangeFloat(minSuddenWaitTime, maxSuddenWaitTime);
  invoke("checkTarget", suddenWaitTime);
  inWaitForJump = false;
}

}  // namespace pd
