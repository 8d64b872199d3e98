#pragma once
// The time fed to Engine::frame: a fixed step for reproducible runs, or the
// wall time since the previous frame (capped, so a stall does not arrive as
// one huge frame), paced to the engine's target frame rate when it has one.
#include <chrono>

namespace pd::window {

class FrameClock {
 public:
  static constexpr float kLongestFrame = 0.25f;
  // `fixedSeconds` > 0 gives that step every frame.
  explicit FrameClock(float fixedSeconds = 0) : fixed_(fixedSeconds) {}
  bool fixed() const { return fixed_ > 0; }
  float next(int targetFrameRate = -1);

 private:
  using Clock = std::chrono::steady_clock;
  float fixed_;
  bool started_ = false;
  Clock::time_point last_;
};

}  // namespace pd::window
