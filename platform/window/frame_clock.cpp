/*
 * Supplies the seconds each frame advances: the fixed step, or the measured time after sleeping
 * until the target rate's next due moment.
 */
#include "platform/window/frame_clock.h"

#include <thread>

namespace pd::window {

float FrameClock::next(int targetFrameRate) {
  if (fixed_ > 0) return fixed_;
  Clock::time_point now = Clock::now();
  if (!started_) {
    started_ = true;
    last_ = now;
    // There is no earlier frame to measure from yet.
    return 1.0f / 60.0f;
  }
  if (targetFrameRate > 0) {
    // At a target of 50 the next frame is due 20 ms after the last.
    auto due = last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
    if (now < due) {
      std::this_thread::sleep_until(due);
      now = Clock::now();
    }
  }
  float dt = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  return dt < kLongestFrame ? dt : kLongestFrame;
}

}  // namespace pd::window
