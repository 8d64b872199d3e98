// The slicer field in a real window under a private Xvfb server: a few
// seconds into a round played by the scripted players, both sides' avatars
// are on screen where the camera puts them.
#include <gtest/gtest.h>

#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "platform/diag/log.h"
#include "platform/render/camera.h"
#include "platform/test/headless_runner.h"
#include "platform/window/game_window.h"
#include "scenes/register_scenes.h"
#include "tests/support/screen_probe.h"
#include "tests/support/window_suite.h"
#include "tools/autoplay/autoplay_driver.h"

using namespace pd;
using namespace pd::window;
using pd::testing::Blob;
using pd::testing::blueish;
using pd::testing::findBlob;
using pd::testing::reddish;

namespace {

class SlicerWindow : public pd::testing::WindowSuite, public ::testing::WithParamInterface<bool> {};

// The side colour's pixels in a box around where the camera projects an
// avatar's root.
Blob around(const RgbImage& img, const Transform& root, bool (*pred)(const uint8_t*)) {
  const Vec3 s = Camera::main()->worldToScreenPoint(root.position());
  const int x = static_cast<int>(s.x), y = img.height - 1 - static_cast<int>(s.y);
  return findBlob(img, pred, x - 60, y - 80, x + 60, y + 80);
}

TEST_P(SlicerWindow, BothSidesAreInViewAFewSecondsIntoARound) {
  log::setPrintLevel(log::Level::Warning);
  HeadlessRunner runner;
  Engine& e = runner.engine();
  registerScenes(e);
  AutoplayOptions options;
  options.game = 2;
  options.againstComputer = GetParam();
  options.seed = 4;
  AutoplayDriver driver(e, options);
  ASSERT_TRUE(driver.begin());
  GameWindow w(e, WindowOptions{});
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
  run(60 * 3);
  ASSERT_TRUE(ok);
  ASSERT_FALSE(gc->inDead) << "the round is still on";
  w.draw();
  RgbImage img = w.capture();
  PlayerSettings* blue = gc->playerSettings1.get();
  PlayerSettings* red = gc->inBot ? gc->botPlayerSettings.get() : gc->playerSettings2.get();
  const Blob b = around(img, *blue->rootTransform, blueish), r = around(img, *red->rootTransform, reddish);
  EXPECT_GT(b.count, 400) << "player 1's avatar";
  EXPECT_GT(r.count, 400) << (gc->inBot ? "the computer's avatar" : "player 2's avatar");
}

INSTANTIATE_TEST_SUITE_P(Modes, SlicerWindow, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& i) {
  return std::string(i.param ? "AgainstTheComputer" : "TwoPlayers");
});

}  // namespace
