/*
 * Steers the computer's body toward one launched fruit at a time. checkFruit() picks the target,
 * aimRoutine() turns it into a flat offset five times a second, and update() steers by that offset
 * every frame between startBot() and the avatar's fall or win.
 */
#include "minigames_first/slicer/slicer_bot_controller.h"

#include <algorithm>

#include "core/avatar/apr_controller.h"
#include "core/avatar/body_steering.h"
#include "core/avatar/player_settings.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd {

void slicerBotController::registerMethods(MethodTable& m) { m.add("checkFruit", [this] { checkFruit(); }); }

void slicerBotController::startBot() {
  isStarted = true;
  targetCor = startRoutine(aimRoutine());
}

// Keeps a living target; otherwise drops destroyed entries first, so the draw can only land on a
// live fruit. With three left the index is 0, 1 or 2.
void slicerBotController::checkFruit() {
  if (targetFruit) return;
  std::erase_if(fruitsOnField, [](const Ref<GameObject>& f) { return !f; });
  if (fruitsOnField.empty()) return;
  const int i = engine().random().rangeInt(0, static_cast<int>(fruitsOnField.size()));
  targetFruit = &fruitsOnField[static_cast<size_t>(i)]->transform();
}

// The next pick waits 0.1 s and does nothing if the old target still exists by then.
void slicerBotController::removeFruit(GameObject* fruit) {
  std::erase_if(fruitsOnField, [fruit](const Ref<GameObject>& f) { return !f || f.get() == fruit; });
  invoke("checkFruit", 0.1f);
}

Routine slicerBotController::aimRoutine() {
  for (;;) {
    if (targetFruit && Root) {
      const Vec3 to = targetFruit->position() - Root->position();
      forceVector = Vec3(to.x, 0, to.z);
    }
    co_await waitSeconds(0.2f);
  }
}

void slicerBotController::update() {
  PlayerSettings* avatar = playerSettings.get();
  if (!avatar) {
    if (!warnedNoAvatar_) log::warning("slicer", "'" + gameObject().name + "' has no avatar to watch; it stands still");
    warnedNoAvatar_ = true;
    return;
  }
  // A knock-down counts too: the bot does not get up with its avatar.
  if ((avatar->isDead || avatar->isWinner) && !teksefer) {
    teksefer = true;
    isStarted = false;
  }
  if (isStarted && targetFruit) steer();
}

void slicerBotController::steer() {
  APRController* body = aprController.get();
  if (!body || body->isRagdolled || !Root) return;
  const BodySteering s{moveSpeed, moveLerp, turnSpeed};
  // The offset may be 0.2 s old but is added to the current root position. With offset (3, 0, 4)
  // and the root at (2, 0, 0), the aim point is (5, 0, 4).
  const Vec3 aimPoint = Root->position() + forceVector;
  moveBodyToward(*body, aimPoint, s);
  if (!body->inAir) turnBodyToward(*body, aimPoint, s);
}

}  // namespace pd
