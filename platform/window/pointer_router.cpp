/*
 * Turns pointer positions into UI events by finding the topmost hit element and climbing to an
 * ancestor that handles pointers. A press is remembered per pointer id from down to up, so moves
 * and the release go to the pressed object even after the pointer has left it. Hover is tracked
 * for the mouse alone. Positions arrive in screen pixels and are scaled to a canvas before they
 * are compared with its elements.
 */
#include "platform/window/pointer_router.h"

#include "platform/input/joystick.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/events.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/window/ui_walk.h"

namespace pd::window {

namespace {
// An enabled graphic that is a raycast target is enough; otherwise a joystick or selectable makes
// the object hittable without one.
bool takesHits(const GameObject& obj) {
  for (Graphic* g : obj.getComponents<Graphic>())
    if (g->enabled() && g->raycastTarget) return true;
  return obj.getComponent<Joystick>() || obj.getComponent<Selectable>();
}

bool handles(const GameObject& obj) {
  for (const auto& c : obj.components())
    if (c->enabled() && (dynamic_cast<PointerHandler*>(c.get()) || dynamic_cast<Selectable*>(c.get()) ||
                         dynamic_cast<Joystick*>(c.get())))
      return true;
  return false;
}

// Hits bubble up to the nearest object that handles pointers.
GameObject* handlerOf(GameObject& hit) {
  for (Transform* t = &hit.transform(); t; t = t->parent())
    if (handles(t->gameObject())) return &t->gameObject();
  return nullptr;
}

// On a 1280 wide screen with a 1920 wide canvas, x = 640 becomes 960. A screen side of zero gives
// 0 instead of a division by zero.
Vec2 toCanvas(Vec2 screenPos, Vec2 screen, Vec2 canvas) {
  return {screen.x > 0 ? screenPos.x * canvas.x / screen.x : 0, screen.y > 0 ? screenPos.y * canvas.y / screen.y : 0};
}

// The nearest canvas going up the parents decides the size; an object under none is treated as
// being on a 1920 by 1080 one.
Vec2 canvasOf(const GameObject& obj) {
  for (Transform* t = &obj.transform(); t; t = t->parent())
    if (auto* c = t->gameObject().getComponent<Canvas>()) return c->size();
  return {1920, 1080};
}
}  // namespace

GameObject* PointerRouter::targetAt(Vec2 screenPos, Vec2* canvasPos) const {
  GameObject* top = nullptr;
  Vec2 at{0, 0};
  // Later elements draw on top, so the last hit wins.
  forEachUiElement(engine_, [&](const UiElement& e) {
    Vec2 p = toCanvas(screenPos, screen_, e.canvas.size());
    // Fully transparent elements are passed over, so they cannot cover what lies beneath them.
    if (e.alpha <= 0 || p.x < e.min.x || p.x > e.max.x || p.y < e.min.y || p.y > e.max.y) return;
    if (!takesHits(e.object) || !ui::groupsAllow(e.object, true)) return;
    top = &e.object;
    at = p;
  });
  if (canvasPos) *canvasPos = at;
  // The topmost hit settles the result: if neither it nor an ancestor handles pointers, the answer
  // is null even when an element below would.
  return top ? handlerOf(*top) : nullptr;
}

// Maps the pointer's place along the slider's width to its value range. With left 100, width 200
// and a pointer at 150, t is 0.25, so a range of 0 to 10 gives 2.5. Beyond either end the value
// stays at that end.
void PointerRouter::dragSlider(GameObject& obj, Vec2 screenPos) {
  auto* s = obj.getComponent<Slider>();
  auto* r = obj.getComponent<RectTransform>();
  if (!s || !r || !s->isInteractable()) return;
  Vec2 p = toCanvas(screenPos, screen_, canvasOf(obj));
  UiRect rect = r->rect();
  float left = obj.transform().position().x + rect.min.x * obj.transform().lossyScale().x;
  float width = rect.size.x * obj.transform().lossyScale().x;
  if (width <= 0) return;
  float t = mathf::clamp01((p.x - left) / width);
  s->setValue(s->minValue() + (s->maxValue() - s->minValue()) * t);
}

void PointerRouter::down(int pointer, Vec2 screenPos) {
  // Brings hover up to date first, so an object receives enter before down.
  if (pointer == kMouse) move(pointer, screenPos);
  Vec2 canvasPos;
  GameObject* target = targetAt(screenPos, &canvasPos);
  if (!target) return;
  Press press{Ref<GameObject>(target)};
  // An enabled joystick takes precedence over a slider on the same object, so a press drags one or
  // the other, not both.
  if (auto* j = target->getComponent<Joystick>(); j && j->enabled()) {
    j->pointerDown(toCanvas(screenPos, screen_, canvasOf(*target)));
    press.dragsJoystick = true;
  } else if (target->getComponent<Slider>()) {
    dragSlider(*target, screenPos);
    press.dragsSlider = true;
  }
  ui::pointerDown(*target, PointerEvent{canvasPos, 0});
  presses_[pointer] = press;
}

void PointerRouter::move(int pointer, Vec2 screenPos) {
  if (auto it = presses_.find(pointer); it != presses_.end() && it->second.target) {
    GameObject& obj = *it->second.target;
    if (auto* j = obj.getComponent<Joystick>(); it->second.dragsJoystick && j)
      j->drag(toCanvas(screenPos, screen_, canvasOf(obj)));
    if (it->second.dragsSlider) dragSlider(obj, screenPos);
  }
  if (pointer != kMouse) return;
  Vec2 canvasPos;
  GameObject* now = targetAt(screenPos, &canvasPos);
  // Enter and exit are sent on a change of target, not on each move within the same one.
  if (now == hovered_.get()) return;
  if (hovered_) ui::pointerExit(*hovered_, PointerEvent{canvasPos, 0});
  hovered_ = Ref<GameObject>(now);
  if (now) ui::pointerEnter(*now, PointerEvent{canvasPos, 0});
}

void PointerRouter::up(int pointer, Vec2 screenPos) {
  auto it = presses_.find(pointer);
  if (it == presses_.end()) return;
  Press press = it->second;
  // The press is copied and removed before handlers run, so it is already over from their point of
  // view.
  presses_.erase(it);
  if (!press.target) return;
  GameObject& obj = *press.target;
  if (auto* j = obj.getComponent<Joystick>(); press.dragsJoystick && j) j->pointerUp();
  Vec2 canvasPos;
  GameObject* over = targetAt(screenPos, &canvasPos);
  ui::pointerUp(obj, PointerEvent{canvasPos, 0});
  // A click needs the release to resolve to the object that was pressed, and a press that dragged
  // a joystick or slider does not count as one.
  if (over == &obj && !press.dragsJoystick && !press.dragsSlider &&
      (obj.getComponent<Button>() || obj.getComponent<Toggle>()))
    ui::click(obj);
}

}  // namespace pd::window
