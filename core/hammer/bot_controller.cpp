/*
 * Steers the bot at two rates: aimRoutine refreshes the flat direction to the target every half
 * second, and update pulls the velocity towards the last one each frame unless the body is
 * ragdolled.
 */
#include "core/hammer/bot_controller.h"

#include "core/avatar/apr_controller.h"
#include "platform/physics/rigidbody.h"

namespace pd {

void BotController::startBot() {
  isStarted = true;
  targetCor = startRoutine(aimRoutine());
}

Routine BotController::aimRoutine() {
  for (;;) {
    if (Root && targetPlayer) {
      Vec3 to = targetPlayer->position() - Root->position();
      forceVector = Vec3(to.x, 0, to.z);
    }
    co_await waitSeconds(0.5f);
  }
}

void BotController::update() {
  if (!isStarted) return;
  APRController* body = aprController.get();
  // A knocked-out body lies where it fell.
  if (body && body->isRagdolled) return;
  // With the defaults, a body at rest reaches 0.2 * 5 = 1 in the first frame and 1 + 0.2 * 4 = 1.8
  // in the next.
  if (Rigidbody* rb = rootRigid.get())
    rb->setVelocity(lerp(rb->velocity(), normalized(forceVector) * moveSpeed, mathf::clamp01(moveLerp)));
  if (body && !body->WalkForward) {
    body->WalkForward = true;
    body->WalkBackward = false;
    body->moveAxisUsed = true;
    body->isKeyDown = true;
  }
}

}  // namespace pd
