/*
 * Splits the bot into routines that choose a place and a per-frame update() that steers the body
 * there, with whatTarget as the hand-over between them. startBot() begins a search that polls the
 * floor until some kind has customers, then ends with inOrderMove set. filled() starts a loop for
 * the kind now held, which keeps re-choosing the target. HandsOff() stops the routines, clears
 * that state and begins the search again a second later.
 */
#include "minigames_second/restaurant/burger_bot_controller.h"

#include <limits>

#include "core/avatar/apr_controller.h"
#include "core/avatar/flat.h"
#include "core/helpers/nearest.h"
#include "core/avatar/player_settings.h"
#include "minigames_second/restaurant/bant_control.h"
#include "minigames_second/restaurant/burger_control.h"
#include "minigames_second/restaurant/customer_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/rigidbody.h"

namespace pd {

// HandsOff() reaches the method through invoke() by this name, so the two strings must stay the
// same.
void BurgerBotController::registerMethods(MethodTable& t) { t.add("waitForOrder", [this] { waitForOrder(); }); }

Vec3 BurgerBotController::rootPosition() const {
  return rootTransform ? rootTransform->position() : transform().position();
}

bool BurgerBotController::won() const { return playerSettings && playerSettings->isWinner; }

Transform* BurgerBotController::closestOf(const std::vector<Ref<Transform>>& places) const {
  return nearestTo(rootPosition(), places);
}

// ---- routines ----

void BurgerBotController::startBot() {
  isStarted = true;
  startOrderSearch();
}

void BurgerBotController::startOrderSearch() {
  // Stopping the old handle first keeps a restart from leaving two searches that both write
  // whatTarget.
  stopRoutine(checkOrderCor);
  checkOrderCor = startRoutine(checkOrder());
}

void BurgerBotController::waitForOrder() { startOrderSearch(); }

// The last kind with waiting customers wins: burger before coke before fanta.
Routine BurgerBotController::checkOrder() {
  for (;;) {
    // inOrderMove stays set after a find, so a search started before HandsOff() clears it ends at
    // once and leaves the target as it is.
    if (inOrderMove) co_return;
    if (pd::burgerControl* floor = burgerControl.get()) {
      const Ref<Transform>* places[] = {&fantaAutomatPos, &cokeAutomatPos, &burgerAutomatPos};
      for (int kind = 1; kind <= 3; ++kind)
        if (floor->customerCountOf(kind) > 0) {
          whatTarget = *places[kind - 1];
          inOrderMove = true;
        }
    }
    if (inOrderMove) co_return;
    co_await waitSeconds(checkTime);
  }
}

// Returns a reference so that filled() can stop the old routine and store the new one in the same
// handle. Any kind other than 1 or 2 gets the burger handle.
RoutineHandle& BurgerBotController::areaCor(int kind) {
  return kind == 1 ? checkFantaAreaCor : kind == 2 ? checkCokeAreaCor : checkBurgerAreaCor;
}

void BurgerBotController::filled(int kind) {
  isOrderHand = true;
  stopRoutine(areaCor(kind));
  areaCor(kind) = startRoutine(checkArea(kind));
}

// Finds the nearest waiting customer, then draws one of the poses of that customer's area. Each
// early return leaves whatTarget as it was, so the bot goes on towards its previous place.
void BurgerBotController::chooseArea(int kind) {
  const auto* waiting = burgerControl ? burgerControl->customersOf(kind) : nullptr;
  if (!waiting) return;
  const Vec3 from = rootPosition();
  customerControl* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const Ref<customerControl>& c : *waiting) {
    if (!c) continue;
    // The ride sits on the customer's root, which is where the body is.
    const Transform& at = c->bantControl ? c->bantControl->transform() : c->transform();
    const float d = sqrMagnitude(at.position() - from);
    if (d < bestDistance) {
      bestDistance = d;
      best = c.get();
    }
  }
  targetCustomerControl = best;
  if (!best) return;
  whatTargetArea = best->targetArea;
  // Areas count from 1 and the array from 0. targetArea starts at 0, so a customer with no area
  // yet is turned away here.
  if (whatTargetArea < 1 || whatTargetArea > 4) return;
  const auto& poses = areaPoses[static_cast<size_t>(whatTargetArea - 1)];
  // Only the first three poses are drawn from: with five poses n is 3 and the index is 0, 1 or 2.
  const int n = std::min(3, static_cast<int>(poses.size()));
  if (n == 0) {
    log::debug("restaurant", "the computer has no place by area " + std::to_string(whatTargetArea));
    return;
  }
  whatTarget = poses[static_cast<size_t>(engine().random().rangeInt(0, n))];
}

Routine BurgerBotController::checkArea(int kind) {
  for (;;) {
    // While customers of the kind wait, the choice is made afresh every checkTime, so the target
    // can move to another customer or another pose of the same area.
    if (burgerControl && burgerControl->customerCountOf(kind) > 0) {
      chooseArea(kind);
      co_await waitSeconds(checkTime);
      continue;
    }
    co_await waitSeconds(checkTime);
    // A fresh pass first, then the trash: nobody wants what it holds.
    if (burgerControl && burgerControl->customerCountOf(kind) > 0) chooseArea(kind);
    if (kind == 3) log::debug("restaurant", "GO TO TRASH");
    whatTarget = closestOf(trashPoses);
    co_await waitSeconds(checkTime);
  }
}

void BurgerBotController::HandsOff() {
  // The routines must stop before the fields are cleared, or a running checkArea() could set
  // whatTarget again. A null target then makes update() return before it steers.
  stopAllRoutines();
  whatTarget = nullptr;
  isOrderHand = false;
  inOrderMove = false;
  invoke("waitForOrder", 1);
}

void BurgerBotController::stopMove() {
  if (APRController* body = aprController.get()) {
    body->WalkForward = body->WalkBackward = false;
    body->moveAxisUsed = body->isKeyDown = false;
  }
}

// ---- steering ----

void BurgerBotController::update() {
  if (won()) return;
  APRController* body = aprController.get();
  // Stands before the target checks, so it also works while the bot has nowhere to go. Clearing
  // the flag limits burgerOut() to one call each time stickControlled is set.
  if (stickControlled && body && body->WalkForward) {
    if (playerSettings) playerSettings->burgerOut();
    stickControlled = false;
  }
  if (!isStarted || !whatTarget || !body) return;
  // The bot stops to turn and aim only with both flags set; with either one clear it goes on
  // walking to whatTarget.
  if (!isOrderHand || !isClosePinata) {
    approach(*body);
    return;
  }
  log::debug("restaurant", "closePin");
  const Vec3 aim = closestPinata ? flat(closestPinata->position() - rootPosition()) : forceVector;
  turnStep(*body, aim);
  stopMove();
}

void BurgerBotController::approach(APRController& body) {
  curDiff = distance(whatTarget->position(), rootPosition());
  if (curDiff > maxDiff) {
    // moveStep() has to come first because it refreshes the forceVector that turnStep() then turns
    // along.
    moveStep(body);
    turnStep(body, forceVector);
  } else {
    stopMove();
  }
}

void BurgerBotController::moveStep(APRController& body) {
  forceVector = flat(whatTarget->position() - rootPosition());
  moveBodyToward(body, whatTarget->position(), steering());
}

void BurgerBotController::turnStep(APRController& body, const Vec3& direction) {
  if (body.isRagdolled) return;
  // A zero direction has no facing, so targetRot keeps its last value when the bot stands right on
  // its aim.
  if (normalized(direction) != Vec3(0)) targetRot = lookRotation(direction);
  turnBodyToward(body, rootPosition() + direction, steering());
}

}  // namespace pd
