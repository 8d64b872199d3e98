#pragma once
// What the UI looks like this frame, as flat shapes and texts in canvas
// pixels: images and raw images as coloured rectangles (a fill amount below
// one cuts them from the left), texts placed and wrapped in their rectangles
// as they ask, sliders
// and toggles without child graphics as simple stand-ins, and joysticks as
// a ring with its handle. Alphas include the canvas groups above.
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"
#include "platform/ui/text.h"

namespace pd::window {

struct UiShape {
  enum class Kind { Rect, Disc, Text };
  Kind kind = Kind::Rect;
  Vec2 min{0, 0}, max{0, 0};  // the disc's bounding square for discs
  Color color;
  // Texts only.
  std::string text;
  float fontSize = 0;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = false;
};

struct UiLayer {
  Vec2 canvasSize{1920, 1080};
  std::vector<UiShape> shapes;
};

std::vector<UiLayer> collectUi(Engine& engine);

}  // namespace pd::window
