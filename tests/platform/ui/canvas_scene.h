#pragma once
// A headless engine with an overlay canvas, for UI tests.
#include "platform/test/headless_runner.h"
#include "platform/ui/canvas.h"

namespace pd::testing {

struct CanvasScene : ::testing::Test {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  Canvas* canvas = ui::createCanvas(e, "Canvas");
  RectTransform* element(const std::string& name, Transform* parent = nullptr, Vec2 size = {200, 100}) {
    return ui::createElement(e, name, parent ? *parent : canvas->transform(), size);
  }
};

}  // namespace pd::testing
