/*
 * Follows the runner through an obstacle's two zones as a small state machine and passes one
 * direction per obstacle to the bot. The zones must be entered outer first; the inner one alone
 * reports nothing. Leaving an inner zone resets everything, whether or not a report was made.
 */
#include "minigames_second/runner/obs_trigger_control.h"

#include <limits>

#include "core/avatar/flat.h"
#include "minigames_second/runner/runner_bot_controller.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"

namespace pd {

Vec3 obsTriggerControl::acrossZone(const Vec3& from, const Vec3& zoneAt, const Vec3& zoneRight) {
  const Vec3 d = flat(zoneAt - from);
  const float axis = sqrMagnitude(zoneRight);
  // A zero-length axis has no direction to remove and would divide by zero.
  if (axis < std::numeric_limits<float>::epsilon()) return d;
  // Dividing by the squared length lets the axis have any length: for d = (3, 0, 4) and an axis of
  // (2, 0, 0), 6 / 4 = 1.5 axes are taken off, leaving (0, 0, 4).
  return d - zoneRight * (dot(d, zoneRight) / axis);
}

void obsTriggerControl::onTriggerEnter(Collider& zone) {
  if (!isGrounded) return;
  if (zone.compareTag("Box")) {
    whatTrigger = 1;
    return;
  }
  if (whatTrigger != 1 || !zone.compareTag("tntBox")) return;
  whatTrigger = 2;
  rotDirect = acrossZone(transform().position(), zone.transform().position(), zone.transform().right());
  if (inCheckJump) return;
  inCheckJump = true;
  // Disarmed, the sensor ignores every further entry until resetChecks.
  isGrounded = false;
  if (RunnerBotController* bot = runnerBotController.get()) bot->checkJump(rotDirect);
}

void obsTriggerControl::onTriggerExit(Collider& zone) {
  if (zone.compareTag("tntBox")) resetChecks();
}

void obsTriggerControl::resetChecks() {
  whatTrigger = 0;
  inCheckJump = false;
  isGrounded = true;
  if (RunnerBotController* bot = runnerBotController.get()) bot->resetJump();
}

}  // namespace pd
