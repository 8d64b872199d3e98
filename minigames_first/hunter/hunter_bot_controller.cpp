/*
 * Drives a computer-run avatar by two loops that share forceVector. targetRoutine refreshes the
 * flat aim every 0.2 s, and update uses the latest aim each frame to push and turn the body. Both
 * ask the bow to fire while the body is not limp, and nothing moves until startBot has run.
 */
#include "minigames_first/hunter/hunter_bot_controller.h"

#include "core/avatar/apr_controller.h"
#include "minigames_first/hunter/arbalet_control.h"
#include "minigames_first/hunter/hunter_notes.h"
#include "platform/core/engine.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace pd {

namespace {
// The walk pushes only while the root already runs this fast towards -x
// (and is not flying up).
constexpr float kWalkGateX = -3.4f;
constexpr float kWalkGateY = 3.4f;
}  // namespace

void hunterBotController::startBot() {
  isStarted = true;
  if (!targetHunt)
    engine().module<HunterNotes>().once("hunter bot target",
                                        "the hunter's computer opponent has no target; it stands still");
  // Started even without a target; the loop looks again every 0.2 s, so a target set later is
  // taken up.
  targetCor = startRoutine(targetRoutine());
}

bool hunterBotController::limp() const {
  APRController* body = aprController.get();
  return body && body->isRagdolled;
}

Routine hunterBotController::targetRoutine() {
  for (;;) {
    if (Transform* target = targetHunt.get()) {
      if (Transform* root = Root.get()) {
        const Vec3 d = target->position() - root->position();
        forceVector = Vec3(d.x, 0, d.z);
      }
      // Once the bow is running, startArbalet only cancels a pending stop, so these repeated calls
      // add no second stream of arrows.
      if (!limp())
        if (pd::arbaletControl* bow = arbaletControl.get()) bow->startArbalet();
    }
    co_await waitSeconds(0.2f);
  }
}

void hunterBotController::update() {
  const bool live = targetHunt;
  if (isStarted && live) {
    if (!limp()) {
      move();
      turn();
    }
    if (targetHunt && !limp())
      if (pd::arbaletControl* bow = arbaletControl.get()) bow->startArbalet();
  }
  // A lost target stops the bow at once, without the delay of stopArbalet.
  if (!targetHunt && !limp())
    if (pd::arbaletControl* bow = arbaletControl.get()) bow->stopSuddenArbalet();
}

void hunterBotController::move() {
  if (Rigidbody* rb = rootRigid.get()) {
    // Each update blends a fifth of the way to the wanted velocity: at x -4 with the aim along -x,
    // the result is -4 + (-5 + 4) * 0.2 = -4.2.
    const Vec3 v = rb->velocity();
    if (v.x < kWalkGateX && v.y < kWalkGateY)
      rb->setVelocity(v + (normalized(forceVector) * moveSpeed - v) * mathf::clamp01(moveLerp));
  }
  if (APRController* body = aprController.get(); body && !body->WalkForward) {
    body->WalkForward = true;
    body->WalkBackward = false;
    body->moveAxisUsed = true;
    body->isKeyDown = true;
  }
}

void hunterBotController::turn() {
  ConfigurableJoint* joint = rootJoint.get();
  // Standing on the target gives no direction: keep facing.
  if (!joint || normalized(forceVector) == Vec3(0)) return;
  targetRot = lookRotation(forceVector);
  // The step is a share of the remaining turn: a 0.02 s frame at turnSpeed 4 covers 8 percent of
  // it.
  joint->setTargetRotation(slerp(joint->targetRotation(), inverse(targetRot), Time::deltaTime() * turnSpeed));
}

void hunterBotController::checkHunt() {
  if (targetHunt) return;
  // Destroyed entries are dropped first, so the random pick cannot land on an empty one.
  std::vector<GameObject*> live;
  for (const Ref<GameObject>& h : huntsOnField)
    if (GameObject* g = h.get()) live.push_back(g);
  if (live.empty()) return;
  targetHunt = &live[static_cast<size_t>(engine().random().rangeInt(0, static_cast<int>(live.size())))]->transform();
}

void hunterBotController::removeHunt(GameObject*) {}

}  // namespace pd
