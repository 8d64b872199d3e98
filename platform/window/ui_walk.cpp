/*
 * Visits UI elements canvas by canvas: forEachUiElement gathers and sorts the root canvases, then
 * walk descends each one depth first, carrying the alpha down by value. A canvas nested in a root
 * is reached from there, and its elements are reported with the root canvas.
 */
#include "platform/window/ui_walk.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/canvas_group.h"

namespace pd::window {

namespace {
void walk(GameObject& obj, const Canvas& canvas, float alpha, const std::function<void(const UiElement&)>& visit) {
  if (!obj.activeInHierarchy()) return;
  // A group also affects its own object. A 0.5 group inside another gives 0.25, or 0.5 if it
  // ignores its parents.
  if (auto* g = obj.getComponent<CanvasGroup>(); g && g->enabled())
    alpha = g->ignoreParentGroups ? g->alpha() : alpha * g->alpha();
  if (auto* r = obj.getComponent<RectTransform>()) {
    Vec3 p = obj.transform().position();
    Vec3 s = obj.transform().lossyScale();
    UiRect local = r->rect();
    Vec2 a(p.x + local.min.x * s.x, p.y + local.min.y * s.y);
    Vec2 b(p.x + local.max().x * s.x, p.y + local.max().y * s.y);
    // A negative scale swaps the corners, so they are put back in order.
    visit(UiElement{obj, *r, canvas, glm::min(a, b), glm::max(a, b), alpha});
  }
  // Also reached without a RectTransform, so elements below a plain object are found.
  for (Transform* child : obj.transform().children()) walk(child->gameObject(), canvas, alpha, visit);
}

bool underAnotherCanvas(const Canvas& c) {
  for (Transform* t = c.transform().parent(); t; t = t->parent())
    if (t->gameObject().getComponent<Canvas>()) return true;
  return false;
}
}  // namespace

bool isScreenCanvas(const Canvas& c) {
  return c.isActiveAndEnabled() && c.renderMode != RenderMode::WorldSpace && !underAnotherCanvas(c);
}

void forEachUiElement(Engine& engine, const std::function<void(const UiElement&)>& visit) {
  std::vector<Canvas*> roots;
  for (Canvas* c : engine.findObjectsOfType<Canvas>())
    if (isScreenCanvas(*c)) roots.push_back(c);
  // Stable, so canvases with equal sorting orders keep the engine's order.
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : roots) walk(c->gameObject(), *c, 1.0f, visit);
}

}  // namespace pd::window
