#pragma once
// Pointer events. The window routes pointer hits to an object; tests call
// the ui:: functions below. Every enabled PointerHandler component on the
// object gets the event, unless the object is inactive or a canvas group
// above it blocks pointer hits.
#include "platform/core/component.h"
#include "platform/math/vec.h"
#include "platform/ui/action.h"

namespace pd {

class Button;
class Toggle;
class GameObject;

struct PointerEvent {
  Vec2 position{0, 0};
  int button = 0;
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onPointerEnter(const PointerEvent&) {}
  virtual void onPointerExit(const PointerEvent&) {}
};

// Scene-bound pointer callbacks (press and release of game buttons).
class EventTrigger : public ComponentOf<EventTrigger>, public PointerHandler {
 public:
  ui::Action pointerDown, pointerUp, pointerEnter, pointerExit;
  void onPointerDown(const PointerEvent&) override { pointerDown.invoke(); }
  void onPointerUp(const PointerEvent&) override { pointerUp.invoke(); }
  void onPointerEnter(const PointerEvent&) override { pointerEnter.invoke(); }
  void onPointerExit(const PointerEvent&) override { pointerExit.invoke(); }
};

namespace ui {
bool click(Button& b);
bool click(Toggle& t);
// Clicks the object's button or toggle, if it has one.
bool click(GameObject& obj);
void pointerDown(GameObject& obj, PointerEvent e = {});
void pointerUp(GameObject& obj, PointerEvent e = {});
void pointerEnter(GameObject& obj, PointerEvent e = {});
void pointerExit(GameObject& obj, PointerEvent e = {});
}  // namespace ui

}  // namespace pd
