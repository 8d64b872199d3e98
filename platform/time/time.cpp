/*
 * Reads the current engine's clock afresh on each call, so results follow whichever engine is
 * current. During a fixed step time() and deltaTime() switch to the fixed values, while the
 * unscaled readings do not.
 */
#include "platform/time/time.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace pd::Time {

float deltaTime() {
  const TimeState& t = Engine::current().time();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float unscaledDeltaTime() { return Engine::current().time().unscaledDeltaTime; }
float time() {
  const TimeState& t = Engine::current().time();
  // Narrowed only on return; the clock itself accumulates in double.
  return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float unscaledTime() { return static_cast<float>(Engine::current().time().unscaledTime); }
float fixedDeltaTime() { return Engine::current().time().fixedDeltaTime; }
float timeScale() { return Engine::current().time().timeScale; }
void setTimeScale(float s) { Engine::current().time().timeScale = std::clamp(s, 0.0f, 100.0f); }
uint64_t frameCount() { return Engine::current().time().frameCount; }

}  // namespace pd::Time
