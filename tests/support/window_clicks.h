#pragma once
// Mouse clicks in a real window on what shows at a path, as a person would
// click it, with the frames in between run at 60 per second.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/window/game_window.h"
#include "tools/autoplay/ui_path.h"

namespace pd::testing {

// Window pixels (y up) of the middle of what shows at `path`; (-1, -1) when
// nothing does.
inline Vec2 onWindow(Engine& e, const window::GameWindow& w, const std::string& path) {
  GameObject* g = findOnScreen(e, path);
  if (!g) return Vec2(-1, -1);
  const Canvas* canvas = g->getComponentInParent<Canvas>();
  const Vec3 p = g->transform().position();
  const float scale = static_cast<float>(w.width()) / canvas->size().x;
  return Vec2(p.x * scale, p.y * scale);
}

struct WindowClicks {
  Engine& e;
  window::GameWindow& w;

  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      ASSERT_TRUE(w.pumpEvents());
      w.frame(1.0f / 60);
    }
  }
  void click(const std::string& path) {
    const Vec2 at = onWindow(e, w, path);
    ASSERT_GE(at.x, 0) << path << " does not show";
    w.postMouse(at.x, at.y, true);
    run(1);
    w.postMouse(at.x, at.y, false);
    run(2);
  }
};

}  // namespace pd::testing
