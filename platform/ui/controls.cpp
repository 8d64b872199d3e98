// Button, slider and toggle behaviour.
#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/diag/log.h"
#include "platform/math/mathf.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace pd {

namespace {
// Returns false so that a click can log and refuse in one statement.
bool refuse(const Component& c, const char* what) {
  log::debug("ui", std::string(what) + " on '" + c.gameObject().name + "' ignored: not interactable");
  return false;
}
}  // namespace

bool Button::click() {
  if (!isInteractable()) return refuse(*this, "click");
  onClick.invoke();
  return true;
}

// The value is stored before listeners run, and an unchanged result notifies nobody: with bounds 0
// and 10, 12 is stored as 10, and a second 12 is silent.
void Slider::set(float v, bool notify) {
  if (!std::isfinite(v)) {
    log::warning("ui", "slider '" + gameObject().name + "' given a non-finite value; kept");
    return;
  }
  // The bounds may be in reverse order, for instance between setting one and the other, so they
  // are sorted before clamping.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = mathf::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  if (v == value_) return;
  value_ = v;
  if (notify) onValueChanged.invoke(v);
}

void Slider::setMinValue(float v) {
  if (!std::isfinite(v)) return;
  // Setting the old value again pulls it into the new range: with a maximum of 10, a value of 2
  // becomes 5 when the minimum rises to 5, and listeners hear of it.
  min_ = v;
  set(value_, true);
}

void Slider::setMaxValue(float v) {
  if (!std::isfinite(v)) return;
  max_ = v;
  set(value_, true);
}

float Slider::normalizedValue() const { return mathf::inverseLerp(min_, max_, value_); }

void Toggle::setIsOn(bool on) {
  if (on == on_) return;
  // Stored first, so a listener that sets the same state again stops at the test above instead of
  // recursing.
  on_ = on;
  onValueChanged.invoke(on);
}

bool Toggle::click() {
  if (!isInteractable()) return refuse(*this, "click");
  setIsOn(!on_);
  return true;
}

}  // namespace pd
