#pragma once
// The overlay canvas: a screen of `size()` pixels that spans world (0..W,
// 0..H) at z = 0, so a UI element's world position is its screen position
// in pixels. Its size is the reference size, widened or heightened to the
// shape of the screen it is shown on (the reference always fits inside), so
// anchored elements keep to the screen's edges at any window shape.
#include <string>

#include "platform/core/component.h"
#include "platform/math/vec.h"
#include "platform/ui/rect_transform.h"

namespace pd {

class Engine;
class GameObject;
class Transform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public ComponentOf<Canvas> {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  Vec2 size() const { return size_; }
  Vec2 referenceSize() const { return referenceSize_; }
  void setReferenceSize(Vec2 s);
  // The screen it is shown on, in pixels (the window sets it).
  void matchScreen(Vec2 screenPixels);

  void awake() override { layout(); }

 private:
  void layout();
  Vec2 referenceSize_{1920, 1080};
  Vec2 size_{1920, 1080};
  float screenAspect_ = 0;  // 0 until shown on a screen
};

namespace ui {
// A root object with a canvas and its rectangle.
Canvas* createCanvas(Engine& e, const std::string& name);
// A UI element (object with a RectTransform) under `parent`.
RectTransform* createElement(Engine& e, const std::string& name, Transform& parent, Vec2 size = {100, 100});
}  // namespace ui

}  // namespace pd
