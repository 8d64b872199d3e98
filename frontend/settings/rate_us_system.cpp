/*
 * Shows a slider's value as lit stars and picks which of two buttons is visible. The opening
 * animation only moves the slider, and update reads it back every frame, so animation and dragging
 * share one path.
 */
#include "frontend/settings/rate_us_system.h"

#include <cmath>

namespace pd {

namespace {
constexpr int kStars = 5;
constexpr int kStarsToRate = 4;  // lit from a value of 3
}  // namespace

int RateUsSystem::starsLit(float v) {
  if (!(v >= 0)) return -1;  // NaN too
  if (v == 0) return 0;
  if (v < 1) return 1;
  // A value of 2.5 lights 3 stars and 4 lights 5; the cap keeps 5 from giving 6.
  return std::min(kStars, static_cast<int>(std::floor(v)) + 1);
}

void RateUsSystem::start() { startRoutine(fill()); }

Routine RateUsSystem::fill() {
  for (float v : kFill) {
    // The wait comes before each value, so the six steps take about 0.9 seconds.
    co_await waitSeconds(kStep);
    if (Slider* s = mainSlider.get()) s->setValue(v);
  }
}

void RateUsSystem::update() {
  if (const Slider* s = mainSlider.get()) showValue(s->value());
}

void RateUsSystem::showValue(float v) {
  const int lit = starsLit(v);
  if (lit < 0) return;
  for (size_t i = 0; i < starimage.size(); ++i)
    if (Image* star = starimage[i].get()) star->color = static_cast<int>(i) < lit ? kLit : kDark;
  const bool rate = lit >= kStarsToRate;
  if (GameObject* b = ButtonRate.get()) b->setActive(rate);
  if (GameObject* b = ButtonContact.get()) b->setActive(!rate);
}

}  // namespace pd
