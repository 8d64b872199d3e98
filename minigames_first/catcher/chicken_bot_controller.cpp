/*
 * Picks a target in a timed routine and walks to it in update; whatTarget links the two. Pick-ups
 * and throws redirect the walk by changing that target and inHand, while update steers on
 * regardless of which target it is.
 */
#include "minigames_first/catcher/chicken_bot_controller.h"

#include <algorithm>

#include "core/avatar/apr_controller.h"
#include "core/avatar/body_steering.h"
#include "core/avatar/flat.h"
#include "core/helpers/nearest.h"

namespace pd {

void chickenBotController::startBot() {
  isStarted = true;
  targetCor = startRoutine(targetLoop());
}

Routine chickenBotController::targetLoop() {
  for (;;) {
    // Checked before choosing, so a wake-up after a pick-up cannot replace the door as target.
    if (inHand) co_return;
    chickenTarget = nearestChicken();
    // With none left it keeps walking where it was going.
    if (chickenTarget) whatTarget = chickenTarget;
    co_await waitSeconds(0.3f);
  }
}

// The first of equally near chickens wins.
Transform* chickenBotController::nearestChicken() const { return nearestTo(transform().position(), chickens); }

void chickenBotController::chickenOnHand(Transform* whatChicken) {
  inHand = true;
  whatTarget = doorTarget;
  checkChicken(whatChicken);
}

void chickenBotController::checkChicken(Transform* whatChicken) {
  // Emptied references go along with the taken chicken, so the search does not meet them.
  std::erase_if(chickens, [whatChicken](const Ref<Transform>& c) { return !c || c.get() == whatChicken; });
}

void chickenBotController::chickenOffHand() {
  inHand = false;
  // The earlier loop ended on inHand, so choosing needs a new one.
  targetCor = startRoutine(targetLoop());
}

void chickenBotController::update() {
  APRController* body = aprController.get();
  Transform* target = whatTarget.get();
  if (!isStarted || !target || !body) return;
  chaseWithBody(*body, rootTransform.get(), target->position(), {moveSpeed, moveLerp, turnSpeed}, forceVector, targetRot);
}

}  // namespace pd
