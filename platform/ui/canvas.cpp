/*
 * Derives the canvas size from the reference size and the screen's shape, and writes it to the
 * object's RectTransform. A new reference size, a new screen shape and awake all go through
 * layout, which keeps size and rectangle in step.
 */
#include "platform/ui/canvas.h"

#include "platform/core/engine.h"
#include "platform/ui/rect_transform.h"

namespace pd {

void Canvas::setReferenceSize(Vec2 s) {
  referenceSize_ = s;
  layout();
}

void Canvas::matchScreen(Vec2 screen) {
  if (!(screen.x > 0 && screen.y > 0)) return;
  float aspect = screen.x / screen.y;
  // Only the shape matters: going from 1920x1080 to 1280x720 changes nothing.
  if (aspect == screenAspect_) return;
  screenAspect_ = aspect;
  layout();
}

void Canvas::layout() {
  Vec2 s = referenceSize_;
  if (screenAspect_ > 0 && s.y > 0) {
    float reference = s.x / s.y;
    // With a 1920x1080 reference, a 2:1 screen gives 2160x1080 and a 4:3 screen 1920x1440. The
    // small margins keep rounding noise from resizing a canvas whose shape already fits.
    if (screenAspect_ > reference * 1.0001f) s.x = s.y * screenAspect_;
    else if (screenAspect_ < reference * 0.9999f) s.y = s.x / screenAspect_;
  }
  size_ = s;
  auto* r = gameObject().getComponent<RectTransform>();
  if (!r) r = gameObject().addComponent<RectTransform>();
  r->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->setPivot({0.5f, 0.5f});
  r->setSizeDelta(size_);
  // Set last, as the rectangle setters above rewrite the position. With a centred pivot, half the
  // size puts the lower corner at the origin.
  transform().setPosition({size_.x * 0.5f, size_.y * 0.5f, 0});
}

namespace ui {

Canvas* createCanvas(Engine& e, const std::string& name) {
  GameObject* g = e.createObject(name);
  g->addComponent<RectTransform>();
  return g->addComponent<Canvas>();
}

RectTransform* createElement(Engine& e, const std::string& name, Transform& parent, Vec2 size) {
  GameObject* g = e.createObject(name, &parent);
  auto* r = g->addComponent<RectTransform>();
  r->setSizeDelta(size);
  r->setAnchoredPosition({0, 0});
  return r;
}

}  // namespace ui
}  // namespace pd
