/*
 * Times a flight towards a target: play restarts the clock, update advances it and reports
 * arrival, and flightPosition turns it into a point.
 */
#include "platform/ui/effects.h"

#include "platform/math/mathf.h"
#include "platform/time/time.h"

namespace pd {

void UIParticle::play() {
  ++plays_;
  playing_ = true;
  elapsed_ = 0;
}

Vec3 UIParticle::flightPosition() const {
  Vec3 from = transform().position();
  Transform* to = attractTarget.get();
  if (!playing_ || !to || duration <= 0) return from;
  return lerp(from, to->position(), elapsed_ / duration);
}

void UIParticle::update() {
  if (!playing_) return;
  elapsed_ += Time::deltaTime();
  if (elapsed_ < duration) return;
  // Cleared before the listeners run, so one of them can call play again and have it last.
  playing_ = false;
  onArrived.invoke();
}

}  // namespace pd
