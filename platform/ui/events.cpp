/*
 * Delivers pointer events to an object's handler components, and clicks to its button or toggle.
 * The pointer functions differ only in the handler method they give to route, which makes the
 * shared checks. Clicks do not pass through route; the control's own interactable test decides
 * them.
 */
#include "platform/ui/events.h"

#include "platform/core/game_object.h"
#include "platform/diag/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/toggle.h"

namespace pd::ui {

namespace {
template <class F>
void route(GameObject& obj, F&& deliver) {
  // The flag asks about pointer hits, so a group that turns off interaction alone does not stop
  // these events.
  if (!obj.activeInHierarchy() || !groupsAllow(obj, true)) {
    log::debug("ui", "pointer event on '" + obj.name + "' ignored: object inactive or blocked");
    return;
  }
  // Handlers may change the object; deliver to those present now.
  std::vector<std::shared_ptr<Component>> now = obj.components();
  // Enabled and destroy states are read at each component's turn, since an earlier handler may
  // have changed them; the copied shared pointers keep the components alive meanwhile.
  for (auto& c : now)
    if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->enabled() && !c->pendingDestroy()) deliver(*h);
}
}  // namespace

bool click(Button& b) { return b.click(); }
bool click(Toggle& t) { return t.click(); }

bool click(GameObject& obj) {
  // A button takes precedence: on an object with both, the toggle is not tried even if the button
  // refuses.
  if (auto* b = obj.getComponent<Button>()) return b->click();
  if (auto* t = obj.getComponent<Toggle>()) return t->click();
  log::warning("ui", "click on '" + obj.name + "', which has no button or toggle");
  return false;
}

void pointerDown(GameObject& obj, PointerEvent e) {
  route(obj, [&](PointerHandler& h) { h.onPointerDown(e); });
}
void pointerUp(GameObject& obj, PointerEvent e) {
  route(obj, [&](PointerHandler& h) { h.onPointerUp(e); });
}
void pointerEnter(GameObject& obj, PointerEvent e) {
  route(obj, [&](PointerHandler& h) { h.onPointerEnter(e); });
}
void pointerExit(GameObject& obj, PointerEvent e) {
  route(obj, [&](PointerHandler& h) { h.onPointerExit(e); });
}

}  // namespace pd::ui
