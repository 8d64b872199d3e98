#pragma once
// Walks the overlay canvases in drawing order (lower sorting order first,
// then parents before children in sibling order), skipping inactive
// objects, and gives each UI element its rectangle in its canvas's pixels
// and the product of the canvas-group alphas above it.
#include <functional>

#include "platform/math/vec.h"
#include "platform/ui/canvas.h"

namespace pd::window {

struct UiElement {
  GameObject& object;
  RectTransform& rect;
  const Canvas& canvas;
  Vec2 min, max;  // canvas pixels, y up
  float alpha;
};

// An active overlay canvas of its own, not one inside another.
bool isScreenCanvas(const Canvas& c);

void forEachUiElement(Engine& engine, const std::function<void(const UiElement&)>& visit);

}  // namespace pd::window
