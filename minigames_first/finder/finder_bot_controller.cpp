/*
 * Steers the computer's avatar in two layers: a routine that picks a goal every 0.3 s, and a
 * per-frame update that walks the body to whatever whatTarget holds. Taking a shape ends the
 * routine and points whatTarget at a slot; letting go starts it again through a delayed
 * "waitTarget" call. The list of shapes and inHand must stay in step with what the avatar carries,
 * as the routine reads both.
 */
#include "minigames_first/finder/finder_bot_controller.h"

#include <algorithm>

#include "core/avatar/apr_controller.h"
#include "core/avatar/body_steering.h"
#include "core/avatar/flat.h"
#include "core/helpers/nearest.h"
#include "minigames_first/finder/shape_move.h"
#include "platform/core/engine.h"

namespace pd {

void finderBotController::registerMethods(MethodTable& m) { m.add("waitTarget", [this] { startLoop(); }); }

void finderBotController::startBot() {
  isStarted = true;
  startLoop();
}

// The old routine is stopped first, since startBot, awakeRagdoll and the delayed call can each
// come while one still runs, and two would choose side by side.
void finderBotController::startLoop() {
  stopRoutine(targetCor);
  targetCor = startRoutine(targetLoop());
}

Routine finderBotController::targetLoop() {
  for (;;) {
    if (inHand) co_return;
    shapeTarget = nearestShape();
    // With no shape to be had the old goal stays, so the body keeps walking to it.
    if (shapeTarget) whatTarget = shapeTarget;
    co_await waitSeconds(0.3f);
  }
}

// Only shapes it may pick up now: one knocked free is out of reach for a
// second.
Transform* finderBotController::nearestShape() const {
  std::vector<Ref<Transform>> free;
  for (const Ref<Transform>& s : shapes) {
    Transform* t = s.get();
    if (!t || !t->gameObject().activeInHierarchy()) continue;
    if (auto* mover = t->gameObject().getComponent<pd::shapeMove>(); mover && mover->inHand) continue;
    free.push_back(s);
  }
  return nearestTo(transform().position(), free);
}

void finderBotController::shapeOnHand(Transform* whatShape) {
  inHand = true;
  stopRoutine(targetCor);
  shapeMove = whatShape ? whatShape->gameObject().getComponent<pd::shapeMove>() : nullptr;
  if (pd::shapeMove* mover = shapeMove.get()) {
    const Ref<Transform>* slots[] = {&targetCube, &targetTria, &targetStar, &targetCircle};
    // Kinds count from 1 and the array from 0: a star, kind 3, takes slots[2]. Another kind keeps
    // the present goal.
    if (mover->whatShape >= 1 && mover->whatShape <= 4) whatTarget = *slots[mover->whatShape - 1];
  }
  checkShape(whatShape);
}

void finderBotController::checkShape(Transform* whatShape) {
  // Entries whose shape is gone are swept out in the same pass.
  std::erase_if(shapes, [whatShape](const Ref<Transform>& s) { return !s || s.get() == whatShape; });
}

void finderBotController::shapeOffHand() {
  inHand = false;
  waitTime = engine().random().rangeFloat(minWaitTime, maxWaitTime);
  // The name must match the one in registerMethods. Until it fires whatTarget is still the slot
  // spot.
  invoke("waitTarget", waitTime);
}

// The shape goes back on the list at once, though nearestShape skips it until its own inHand
// clears.
void finderBotController::shapeFree(Transform* whatShape) {
  inHand = false;
  if (whatShape) shapes.emplace_back(whatShape);
}

void finderBotController::bombRagdoll() {
  stopRoutine(targetCor);
  // A pause already running would otherwise restart the choosing while the avatar is down.
  cancelInvoke("waitTarget");
}

void finderBotController::awakeRagdoll() {
  if (isStarted) startLoop();
}

void finderBotController::update() {
  APRController* body = aprController.get();
  Transform* target = whatTarget.get();
  if (!isStarted || !target || !body) return;
  chaseWithBody(*body, rootTransform.get(), target->position(), {moveSpeed, moveLerp, turnSpeed}, forceVector, targetRot);
}

}  // namespace pd
