#pragma once
// Walks a party avatar through its on-screen joystick, the way a thumb
// would: every frame the stick points at the target, until `done` holds
// or the time runs out; the stick is let go either way.
#include <cmath>
#include <functional>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "platform/input/joystick.h"
#include "platform/test/headless_runner.h"

namespace pd::testing {

inline bool walkWithStick(HeadlessRunner& runner, PlayerSettings& who, const std::function<Vec3()>& target,
                          const std::function<bool()>& done, float seconds) {
  Joystick& stick = *who.aprController->joystick;
  const bool reached = runner.until(
      [&] {
        if (done()) return true;
        const Vec3 d = target() - who.rootTransform->position();
        const float m = std::sqrt(d.x * d.x + d.z * d.z);
        if (m > 1e-3f) stick.setAxes(d.x / m, d.z / m);
        return false;
      },
      seconds);
  stick.setAxes(0, 0);
  return reached;
}

}  // namespace pd::testing
