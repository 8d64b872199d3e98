// Slow motion while the capsules fly past each other: during a leap, once
// they are closer than slowDiff and within a metre of height, time falls to
// slowTime for a second of real time. The referee writes the time scale on
// every physics step; while the match is paused it writes nothing.
#include <cmath>

#include "minigames_second/fighter/fighter_control.h"
#include "platform/audio/audio_source.h"
#include "platform/math/mathf.h"
#include "platform/time/time.h"

namespace pd {

namespace {
constexpr float kSameHeight = 1;      // m
constexpr float kFallPerSecond = 60;  // time scale per second of real time
constexpr float kFlyByLength = 1;     // s of real time
}  // namespace

void fighterControl::fixedUpdate() {
  if (!inCloseCheck) {
    writeTimeScale(1);
    return;
  }
  const Transform* a = fighter(1);
  const Transform* b = fighter(2);
  if (!a || !b) return;
  const Vec3 pa = a->position(), pb = b->position();
  if (distance(pa, pb) >= slowDiff || std::fabs(pa.y - pb.y) >= kSameHeight) return;
  if (!inCloseSound) {
    if (AudioSource* s = timeSlowSound.get()) s->play();
    stopRoutine(slowTimeCor);
    slowTimeCor = startRoutine(slowTimeCorot());
    inCloseSound = true;
  }
  if (curTime > slowTime)
    curTime -= kFallPerSecond * Time::unscaledDeltaTime();
  else
    curTime = slowTime;
  curTime = mathf::clamp(curTime, slowTime, 1.0f);
  writeTimeScale(curTime);
}

Routine fighterControl::slowTimeCorot() {
  co_await waitRealSeconds(kFlyByLength);
  writeTimeScale(resetTime);
  inCloseCheck = false;
  inCloseSound = false;
}

}  // namespace pd
