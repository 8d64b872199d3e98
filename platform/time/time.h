#pragma once
// The engine clock. Frame time is injected: a window feeds the wall clock, the
// headless runner exactly 1/60 s.
#include <cstdint>

namespace pd {

struct TimeState {
  double time = 0;           // scaled, since start; survives scene loads
  double unscaledTime = 0;
  double fixedTime = 0;
  float deltaTime = 0;        // scaled frame time
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  uint64_t frameCount = 0;
  uint64_t fixedStepCount = 0;
  bool inFixedStep = false;
  double accumulator = 0;
};

// Reads and writes the current engine's clock.
namespace Time {
float deltaTime();  // the step length inside fixed update
float unscaledDeltaTime();
float time();
float unscaledTime();
float fixedDeltaTime();
float timeScale();
void setTimeScale(float s);  // clamped to 0..100
uint64_t frameCount();
}  // namespace Time

}  // namespace pd
