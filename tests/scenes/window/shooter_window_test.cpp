// The roof shooter in a real window under a private Xvfb server: both
// avatars in view, blue left and red right, a few seconds into a round, and
// each player's jump key lifting their own avatar on the screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "platform/diag/log.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/window/game_window.h"
#include "platform/window/run_windowed.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tests/support/png_read.h"
#include "tests/support/screen_probe.h"
#include "tests/support/window_suite.h"

using namespace pd;
using namespace pd::window;
using pd::testing::Blob;
using pd::testing::blueish;
using pd::testing::findBlob;
using pd::testing::reddish;

namespace {

class ShooterWindow : public pd::testing::WindowSuite {
 protected:
  void SetUp() override {
    WindowSuite::SetUp();
    if (IsSkipped()) return;
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    // As the menu leaves the store for a two-player shooter match.
    e.store().setInt(keys::whatGame, 7);
    e.store().setInt(keys::inBot, 0);
    ASSERT_TRUE(e.scenes().loadScene(scene_names::Game));
  }
  GameControl* match() { return e.findObjectOfType<GameControl>(); }
  // The side's colour in a box about where the camera puts its avatar.
  static Blob around(const RgbImage& img, bool (*pred)(const uint8_t*), const Vec3& screen, int half) {
    const int x = static_cast<int>(screen.x), y = img.height - 1 - static_cast<int>(screen.y);
    return findBlob(img, pred, x - half, y - half, x + half, y + half);
  }
  HeadlessRunner runner;
  Engine& e = runner.engine();
};

TEST_F(ShooterWindow, BothAvatarsAreInViewAFewSecondsIntoARound) {
  const std::string path = (std::filesystem::temp_directory_path() / "pd_shooter_shot.png").string();
  WindowOptions o;
  o.width = 1280;
  o.height = 720;
  o.seconds = 6;  // the intro, then three seconds of play
  o.screenshotPath = path;
  o.vsync = false;
  ASSERT_EQ(runWindowed(e, o), 0);
  auto img = pd::testing::readPng(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(img);
  GameControl* gc = match();
  ASSERT_NE(gc, nullptr);
  EXPECT_TRUE(gc->isStarted);
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  const Vec3 blueAt = cam->worldToScreenPoint(gc->playerSettings1->rootTransform->position());
  const Vec3 redAt = cam->worldToScreenPoint(gc->playerSettings2->rootTransform->position());
  for (Vec3 at : {blueAt, redAt}) {
    EXPECT_TRUE(at.x > 0 && at.x < 1280 && at.y > 0 && at.y < 720 && at.z > 0) << at.x << "," << at.y;
  }
  EXPECT_LT(blueAt.x, 640) << "player 1 on the left";
  EXPECT_GT(redAt.x, 640) << "player 2 on the right";
  // Drawn there, each in its side's colour and tall enough to read.
  const Blob blue = around(*img, blueish, blueAt, 80), red = around(*img, reddish, redAt, 80);
  EXPECT_GT(blue.count, 1500);
  EXPECT_GT(red.count, 1500);
  EXPECT_NEAR(blue.x, blueAt.x, 25);
  EXPECT_NEAR(red.x, redAt.x, 25);
}

TEST_F(ShooterWindow, EachPlayersJumpKeyLiftsTheirOwnAvatarOnTheScreen) {
  GameWindow w(e, WindowOptions{});
  ASSERT_TRUE(w.open());
  bool ok = true;
  auto run = [&](int frames) {
    for (int i = 0; i < frames && ok; ++i) {
      ok = w.pumpEvents();
      w.frame(1.0f / 60);
    }
  };
  run(1);
  GameControl* gc = match();
  ASSERT_NE(gc, nullptr);
  for (int i = 0; i < 60 * 8 && ok && !(gc->isStarted && gc->playerSettings2->shootStarted); ++i) run(1);
  ASSERT_TRUE(ok);
  run(30);
  struct Case {
    KeyCode key;
    bool (*own)(const uint8_t*);
    bool (*other)(const uint8_t*);
  };
  for (Case c : {Case{KeyCode::W, blueish, reddish}, Case{KeyCode::UpArrow, reddish, blueish}}) {
    SCOPED_TRACE(c.own == blueish ? "W" : "Up");
    w.draw();
    RgbImage before = w.capture();
    w.postKey(c.key, true);
    run(2);
    w.postKey(c.key, false);
    run(10);  // near the top of the hop
    w.draw();
    RgbImage after = w.capture();
    const Blob own0 = findBlob(before, c.own, 0, 100), own1 = findBlob(after, c.own, 0, 100);
    const Blob other0 = findBlob(before, c.other, 0, 100), other1 = findBlob(after, c.other, 0, 100);
    ASSERT_GT(own0.count, 0);
    EXPECT_LT(own1.y, own0.y - 20) << "up the screen";
    EXPECT_NEAR(other1.y, other0.y, 6);
    run(90);  // landed again
  }
}

}  // namespace
