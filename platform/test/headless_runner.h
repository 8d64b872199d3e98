#pragma once
// Drives an engine without a window: fixed frame time, scripted steps and
// predicates, for tests and the headless simulator.
#include <functional>
#include <string>

#include "platform/core/engine.h"

namespace pd {

class HeadlessRunner {
 public:
  // Game statics are reset so every run starts as a fresh process would.
  explicit HeadlessRunner(float frameSeconds = 1.0f / 60.0f);
  Engine& engine() { return engine_; }
  float frameSeconds() const { return dt_; }
  void setFrameSeconds(float s) { dt_ = s; }

  void frames(int n);
  // Runs whole frames until `s` seconds of real frame time have passed.
  void seconds(float s);
  // Runs frames until `pred` holds; false when `maxSeconds` ran out first.
  bool until(const std::function<bool()>& pred, float maxSeconds);
  bool load(const std::string& scene);

 private:
  Engine engine_;
  float dt_;
};

}  // namespace pd
