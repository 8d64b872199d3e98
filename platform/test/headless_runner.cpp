/*
 * Steps an engine frame by frame with a fixed time step, by count, by duration or until a
 * condition holds.
 */
#include "platform/test/headless_runner.h"

#include <cmath>

#include "platform/core/statics.h"
#include "platform/scene/scene_manager.h"

namespace pd {

HeadlessRunner::HeadlessRunner(float frameSeconds) : dt_(frameSeconds) { statics::resetAll(); }

void HeadlessRunner::frames(int n) {
  for (int i = 0; i < n; ++i) engine_.frame(dt_);
}

// Rounds to the nearest whole frame: 0.5 s at 1/60 s is 30 frames.
void HeadlessRunner::seconds(float s) { frames(static_cast<int>(std::lround(s / dt_))); }

// The predicate is tested before each frame and once more after the last.
bool HeadlessRunner::until(const std::function<bool()>& pred, float maxSeconds) {
  int limit = static_cast<int>(std::lround(maxSeconds / dt_));
  for (int i = 0; i < limit; ++i) {
    if (pred()) return true;
    engine_.frame(dt_);
  }
  return pred();
}

bool HeadlessRunner::load(const std::string& scene) { return engine_.scenes().loadImmediately(scene); }

}  // namespace pd
