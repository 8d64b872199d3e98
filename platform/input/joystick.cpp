/*
 * Turns touch positions into stick axes. pointerDown settles the base centre and then runs drag,
 * which measures the thumb's offset in ring radii, applies the dead zone and the unit limit and
 * stores the axes; pointerUp zeroes them.
 */
#include "platform/input/joystick.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"
#include "platform/ui/rect_transform.h"

namespace pd {

float sanitizeAxis(float v) { return std::isfinite(v) ? mathf::clamp(v, -1.0f, 1.0f) : 0.0f; }

void Joystick::setAxes(float h, float v) { axes_ = {sanitizeAxis(h), sanitizeAxis(v)}; }

Vec2 Joystick::restCentre() const {
  Vec3 p = transform().position();
  if (const auto* r = gameObject().getComponent<RectTransform>()) {
    const Vec2 mid = r->rect().center();
    p = transform().transformPoint({mid.x, mid.y, 0});
  }
  return {p.x, p.y};
}

Vec2 Joystick::baseCentre() const { return touched_ && type != JoystickType::Fixed ? centre_ : restCentre(); }

void Joystick::pointerDown(Vec2 pos) {
  touched_ = true;
  centre_ = type == JoystickType::Fixed ? restCentre() : pos;
  drag(pos);
}

void Joystick::drag(Vec2 pos) {
  if (!touched_) return;
  // Written as a negated comparison so that a NaN radius is caught along with zero and negative
  // ones.
  if (!std::isfinite(pos.x) || !std::isfinite(pos.y) || !(radius > 0)) {
    axes_ = {0, 0};
    return;
  }
  Vec2 centre = baseCentre();
  Vec2 in = (pos - centre) / radius;
  float m = magnitude(in);
  // With radius 100 and the thumb 150 pixels out, the base moves 50 towards it, which leaves the
  // thumb on the ring.
  if (type == JoystickType::Dynamic && m > 1) centre_ += in / m * (m - 1) * radius;
  // The dead zone cuts without rescaling: with 0.2, an offset of 0.3 still reads 0.3.
  if (m <= deadZone) in = {0, 0};
  else if (m > 1) in /= m;
  setAxes(in.x, in.y);
}

void Joystick::pointerUp() {
  touched_ = false;
  axes_ = {0, 0};
}

}  // namespace pd
