/*
 * Drives the computer runner in two layers. Routines choose the target tile: a random walk
 * normally, or a flight to the nearest remaining tile while some tiles are signalled to go down.
 * The frame update then steers the body towards that target, or turns it to face an obstacle about
 * to be jumped. The layers share whatTarget, and groundPoses holds the tiles open to choice,
 * without the one the bot has taken. Obstacle reports halt the routines until resetJump starts the
 * one that fits inSignal.
 */
#include "minigames_second/runner/runner_bot_controller.h"

#include <algorithm>
#include <limits>

#include "core/avatar/apr_controller.h"
#include "core/avatar/flat.h"
#include "core/helpers/nearest.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/rigidbody.h"

namespace pd {

namespace {

bool listed(const std::vector<Ref<Transform>>& places, const Transform* t) {
  return std::any_of(places.begin(), places.end(), [t](const Ref<Transform>& p) { return p.get() == t; });
}

}  // namespace

void RunnerBotController::registerMethods(MethodTable& t) {
  t.add("waitJump", [this] { waitJump(); });
  t.add("waitObsReset", [this] { waitObsReset(); });
}

Vec3 RunnerBotController::rootPosition() const {
  if (rootTransform) return rootTransform->position();
  return transform().position();
}

Transform* RunnerBotController::closest(const std::vector<Ref<Transform>>& places) const {
  return nearestTo(rootPosition(), places);
}

// Places go back on the list at most once, and never the tile the bot
// stands on, so the random walk cannot draw its own tile.
void RunnerBotController::addPlace(Transform* tile) {
  if (!tile || tile == oldGround.get() || listed(groundPoses, tile)) return;
  groundPoses.emplace_back(tile);
}

void RunnerBotController::removePlace(Transform* tile) {
  std::erase_if(groundPoses, [tile](const Ref<Transform>& p) { return p.get() == tile; });
}

void RunnerBotController::moveTo(Transform* tile) {
  Transform* previous = oldGround.get();
  whatTarget = tile;
  // The new tile must be recorded before the previous one is offered back, because addPlace
  // refuses whatever oldGround holds.
  oldGround = tile;
  removePlace(tile);
  // During a signal a tile that is going down stays off the list when the bot leaves it; upGrounds
  // puts it back later.
  if (!inSignal || !listed(groundsToDown, previous)) addPlace(previous);
}

// ---- routines ----

void RunnerBotController::startBot() {
  if (isStarted) return;
  // The nearest tile counts as the one underfoot and leaves the list before the walk makes its
  // first draw.
  oldGround = closest(groundPoses);
  removePlace(oldGround.get());
  startRandomWalk();
  isStarted = true;
}

void RunnerBotController::startRandomWalk() {
  // Stopping the earlier routine first keeps two walks from setting targets in turn.
  stopRoutine(randomMoveCor);
  randomMoveCor = startRoutine(randomMove());
}

void RunnerBotController::startFlight() {
  stopRoutine(signalMoveCor);
  signalMoveCor = startRoutine(signalMove());
}

Routine RunnerBotController::randomMove() {
  for (;;) {
    moveTime = groundMoveTime + engine().random().rangeFloat(0, 1);
    co_await waitSeconds(moveTime);
    if (groundPoses.empty()) {
      log::debug("runner", "the computer has no tile to walk to");
      // The loop returns to its wait, so an empty list is tried again later without spinning.
      continue;
    }
    // The upper bound is exclusive: with three tiles the index is 0, 1 or 2.
    moveTo(groundPoses[engine().random().rangeInt(0, static_cast<int>(groundPoses.size()))].get());
  }
}

Routine RunnerBotController::signalMove() {
  for (;;) {
    co_await waitSeconds(0.1f);
    whatToTarget = closest(groundPoses);
    // With no tile left the distance is infinite, which leads into the branch that keeps the bot
    // on its own tile.
    targetDist = whatToTarget ? distance(whatToTarget->position(), rootPosition())
                              : std::numeric_limits<float>::infinity();
    if (targetDist > kReach) {
      // Nothing safe within reach: stay on (or go back to) its own tile.
      whatTarget = oldGround;
    } else {
      // Short distances are walked; only a gap wider than kJumpFrom needs a jump.
      if (targetDist > kJumpFrom && targetDist < kReach)
        if (APRController* body = aprController.get()) body->playerJump();
      moveTo(whatToTarget.get());
    }
    // Together with the 0.1 s at the top of the loop, a new choice is made every 2.1 seconds.
    co_await waitSeconds(2);
  }
}

void RunnerBotController::downGrounds(const std::vector<Ref<Transform>>& places) {
  inSignal = true;
  stopAllRoutines();
  groundsToDown = places;
  // The tiles must be off the list before the flight starts, or it could pick one that is going
  // down.
  for (const Ref<Transform>& p : places) removePlace(p.get());
  startFlight();
}

void RunnerBotController::upGrounds() {
  inSignal = false;
  // If the bot is standing on one of these, addPlace skips it; it rejoins the list when the bot
  // moves on.
  for (const Ref<Transform>& p : groundsToDown) addPlace(p.get());
  stopRoutine(signalMoveCor);
  startRandomWalk();
}

void RunnerBotController::checkJump(const Vec3& rotDirect) {
  // A report clears inCheckJump, so later ones are ignored until resetJump sets it again.
  if (inObsDetect || !inCheckJump) return;
  stopAllRoutines();
  inObsDetect = true;
  forceVector = rotDirect;
  jumpTime = engine().random().rangeFloat(0.2f, 0.3f);
  invoke("waitJump", jumpTime);
  // The bot only turns for 0.2 s, then heads for its old target again. With a jumpTime of 0.25 the
  // jump comes 0.05 s after that.
  invoke("waitObsReset", 0.2f);
  inCheckJump = false;
}

void RunnerBotController::waitJump() {
  if (APRController* body = aprController.get()) body->playerJump();
}

void RunnerBotController::waitObsReset() { inObsDetect = false; }

void RunnerBotController::resetJump() {
  if (!isStarted) return;
  inCheckJump = true;
  if (inSignal)
    startFlight();
  else
    startRandomWalk();
}

// ---- steering ----

void RunnerBotController::fixedUpdate() {
  if (!isStarted || !whatTarget) return;
  // Height is left out, so a bot in mid-air above its tile counts as arrived; update() reads this
  // value between physics steps.
  curDiff = magnitude(flat(whatTarget->position() - rootPosition()));
}

void RunnerBotController::update() {
  APRController* body = aprController.get();
  if (!isStarted || !whatTarget || !body) return;
  if (inObsDetect) {
    turnStep(*body);
  } else if (curDiff > maxDiff) {
    // Moving comes before turning because moveStep writes the forceVector that turnStep faces. In
    // the obstacle branch it still holds the direction given to checkJump.
    moveStep(*body);
    turnStep(*body);
  } else {
    stopStep(*body);
  }
}

void RunnerBotController::moveStep(APRController& body) {
  forceVector = flat(whatTarget->position() - rootPosition());
  moveBodyToward(body, whatTarget->position(), steering());
}

void RunnerBotController::turnStep(APRController& body) {
  if (body.isRagdolled) return;
  // A zero vector has no heading, so the last targetRot is kept.
  if (normalized(forceVector) != Vec3(0)) targetRot = lookRotation(forceVector);
  turnBodyToward(body, rootPosition() + forceVector, steering());
}

void RunnerBotController::stopStep(APRController& body) {
  stopBody(body);
  // Each frame keeps 80 percent of the velocity, so three frames leave 0.512 of it and the bot
  // glides to rest.
  if (Rigidbody* rb = rootRigid.get()) rb->setVelocity(rb->velocity() * 0.8f);
}

}  // namespace pd
