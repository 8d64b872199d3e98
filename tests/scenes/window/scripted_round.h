#pragma once
// A party round in a real window, played by the scripted players: the
// scene loads, the intro runs out, the round goes on for a few seconds, and
// the frame is captured with both sides' avatars where the camera puts
// them. The window tests of several games share it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "platform/diag/log.h"
#include "platform/render/camera.h"
#include "platform/test/headless_runner.h"
#include "platform/window/game_window.h"
#include "scenes/register_scenes.h"
#include "tests/support/screen_probe.h"
#include "tools/autoplay/autoplay_driver.h"

namespace pd::testing {

// The side colour's pixels in a box around where the camera projects an
// avatar's root.
inline Blob around(const window::RgbImage& img, const Transform& root, bool (*pred)(const uint8_t*)) {
  const Vec3 s = Camera::main()->worldToScreenPoint(root.position());
  const int x = static_cast<int>(s.x), y = img.height - 1 - static_cast<int>(s.y);
  return findBlob(img, pred, x - 60, y - 80, x + 60, y + 80);
}

// Plays `game` for `seconds` of its first round and checks that both
// sides' avatars show in their colours.
inline void expectBothSidesInView(int game, bool againstComputer, uint64_t seed, float seconds = 3) {
  log::setPrintLevel(log::Level::Warning);
  HeadlessRunner runner;
  Engine& e = runner.engine();
  registerScenes(e);
  AutoplayOptions options;
  options.game = game;
  options.againstComputer = againstComputer;
  options.seed = seed;
  AutoplayDriver driver(e, options);
  ASSERT_TRUE(driver.begin());
  window::GameWindow w(e, WindowOptions{});
  ASSERT_TRUE(w.open());
  GameControl* gc = nullptr;
  bool ok = true;
  auto run = [&](int frames) {
    for (int i = 0; i < frames && ok; ++i) {
      ok = w.pumpEvents();
      w.frame(1.0f / 60);
      driver.afterFrame(0);
    }
  };
  for (int i = 0; i < 60 * 10 && ok && !((gc = e.findObjectOfType<GameControl>()) && gc->isStarted); ++i) run(1);
  ASSERT_TRUE(ok);
  ASSERT_TRUE(gc && gc->isStarted);
  run(static_cast<int>(60 * seconds));
  ASSERT_TRUE(ok);
  ASSERT_FALSE(gc->inDead) << "the round is still on";
  w.draw();
  window::RgbImage img = w.capture();
  PlayerSettings* blue = gc->playerSettings1.get();
  PlayerSettings* red = gc->inBot ? gc->botPlayerSettings.get() : gc->playerSettings2.get();
  const Blob b = around(img, *blue->rootTransform, blueish), r = around(img, *red->rootTransform, reddish);
  EXPECT_GT(b.count, 400) << "player 1's avatar";
  EXPECT_GT(r.count, 400) << (gc->inBot ? "the computer's avatar" : "player 2's avatar");
}

inline std::string modeName(const ::testing::TestParamInfo<bool>& i) {
  return i.param ? "AgainstTheComputer" : "TwoPlayers";
}

}  // namespace pd::testing
