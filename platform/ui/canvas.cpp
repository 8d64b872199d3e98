#include "platform/ui/canvas.h"

#include "platform/core/engine.h"
#include "platform/ui/rect_transform.h"

namespace pd {

void Canvas::setReferenceSize(Vec2 s) {
  referenceSize_ = s;
  layout();
}

void Canvas::layout() {
  auto* r = gameObject().getComponent<RectTransform>();
  if (!r) r = gameObject().addComponent<RectTransform>();
  r->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->setPivot({0.5f, 0.5f});
  r->setSizeDelta(referenceSize_);
  transform().setPosition({referenceSize_.x * 0.5f, referenceSize_.y * 0.5f, 0});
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
