/*
 * Drives the computer's car with two loops that share forceVector: a routine refreshes the flat
 * aim at intervals, and update steers by the latest one in between. Both run between startBot and
 * stopBotCar.
 */
#include "minigames_first/cars/soccer_bot_controller.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/diag/log.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace pd {

namespace {
constexpr float kAimSeconds = 0.2f;
}  // namespace

void soccerBotController::startBot() {
  isStarted = true;
  if (!targetPuck || !rootRigid || !Root) {
    if (!warned_)
      log::warning("cars", "'" + gameObject().name + "' has no " +
                               (!targetPuck ? "target" : !rootRigid ? "body" : "root") + "; the computer's car stands");
    warned_ = true;
  }
  targetCor = startRoutine(targetRoutine());
}

// Ends the aiming and, through isStarted, the steering; the body's velocity is left as it is.
void soccerBotController::stopBotCar() {
  stopAllRoutines();
  isStarted = false;
}

Routine soccerBotController::targetRoutine() {
  for (;;) {
    if (Transform* target = targetPuck.get())
      if (Transform* root = Root.get()) {
        const Vec3 d = target->position() - root->position();
        forceVector = Vec3(d.x, 0, d.z);
      }
    co_await waitSeconds(kAimSeconds);
  }
}

void soccerBotController::update() {
  if (!isStarted) return;
  // Share of the velocity gap closed this frame, capped at 1 so that a long frame cannot
  // overshoot: carMoveLerp 5 and a 0.02 s frame give 0.1.
  const float c = mathf::clamp01(carMoveLerp * Time::deltaTime());
  if (Rigidbody* rb = rootRigid.get()) {
    const Vec3 v = rb->velocity();
    // The heading is flat, so the blend draws vertical velocity towards 0 too.
    rb->setVelocity(v + (normalized(forceVector) * moveSpeed - v) * c);
  }
  // Standing on the target gives no heading: keep facing.
  if (Transform* root = Root.get()) {
    targetRot = lookRotationOr(forceVector, targetRot);
    if (normalized(forceVector) != Vec3(0))
      root->setRotation(slerp(root->rotation(), targetRot, Time::deltaTime() * turnSpeed));
  }
}

}  // namespace pd
