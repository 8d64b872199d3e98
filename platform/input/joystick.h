#pragma once
// The on-screen joystick. Axes are -1..1 (non-finite values read as 0).
//  Fixed:    the base stays where the object is laid out.
//  Floating: the base jumps to where the touch begins and stays there.
//  Dynamic:  as Floating, and the base follows a thumb that leaves its ring.
// The base's rest centre is the middle of the object's rectangle when it has
// a RectTransform (screen pixels in the overlay canvas), so a pivot at an
// edge of the ring keeps the whole ring on its side of the anchored point;
// without one it is the object's position.
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

enum class JoystickType { Fixed, Floating, Dynamic };

// Non-finite to 0, then clamped to -1..1.
float sanitizeAxis(float v);

class Joystick : public ComponentOf<Joystick> {
 public:
  float horizontal() const { return axes_.x; }
  float vertical() const { return axes_.y; }
  Vec2 direction() const { return axes_; }
  JoystickType type = JoystickType::Fixed;
  float handleRange = 1;  // handle travel as a share of the ring radius
  float deadZone = 0;     // input magnitudes up to this read as 0
  float radius = 100;     // ring radius in pixels

  // Drives the axes directly (tests, scripts, keyboard stand-ins).
  void setAxes(float h, float v);

  // Touch, in screen pixels.
  void pointerDown(Vec2 pos);
  void drag(Vec2 pos);
  void pointerUp();
  bool touched() const { return touched_; }
  Vec2 baseCentre() const;
  Vec2 handleOffset() const { return axes_ * radius * handleRange; }

  void onDisable() override { pointerUp(); }

 private:
  Vec2 restCentre() const;
  Vec2 axes_{0, 0};
  Vec2 centre_{0, 0};
  bool touched_ = false;
};

}  // namespace pd
