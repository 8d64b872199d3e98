// The tank bomber in a real window under a private Xvfb server: a few
// seconds into a round both drivers sit in view in their colours, and each
// player's fire key fires their own tank.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "minigames_first/bomber/tank_control.h"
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

// Runs the bomber round in a real window, once through a finished screenshot and once frame by
// frame. The parameter picks one player against the computer or two players; load() writes that
// choice to the store and then loads the scene. The first test projects each avatar through the
// main camera and looks for its colour around that spot. The second posts keys and reads each
// tank's inFull before and after.
class BomberWindow : public pd::testing::WindowSuite, public ::testing::WithParamInterface<bool> {
 protected:
  void load(bool onePlayer) {
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    e.store().setInt(keys::whatGame, 6);
    e.store().setInt(keys::inBot, onePlayer ? 1 : 0);
    // The store is filled before the load so that the scene can read it on starting. A failed
    // ASSERT leaves only load(), and the test itself runs on.
    ASSERT_TRUE(e.scenes().loadScene(scene_names::Game));
  }
  HeadlessRunner runner;
  // Bound to the runner's engine, so runner has to be declared first.
  Engine& e = runner.engine();
};

TEST_P(BomberWindow, BothDriversSitInViewInTheirColoursAFewSecondsIn) {
  load(GetParam());
  const std::string path = (std::filesystem::temp_directory_path() / "pd_bomber_shot.png").string();
  WindowOptions o;
  o.width = 1280;
  o.height = 720;
  o.seconds = 6;
  o.screenshotPath = path;
  o.vsync = false;
  ASSERT_EQ(runWindowed(e, o), 0);
  auto img = pd::testing::readPng(path);
  // Removed before the image is checked, so a failed read leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(img);
  GameControl* gc = e.findObjectOfType<GameControl>();
  ASSERT_NE(gc, nullptr);
  ASSERT_TRUE(gc->isStarted);
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  struct Side {
    PlayerSettings* avatar;
    bool (*colour)(const uint8_t*);
    const char* name;
  };
  float screenY[2] = {0, 0};
  int i = 0;
  for (Side s : {Side{gc->playerSettings1.get(), blueish, "player 1"}, Side{gc->side2(), reddish, "side 2"}}) {
    SCOPED_TRACE(s.name);
    ASSERT_NE(s.avatar, nullptr);
    const Vec3 at = cam->worldToScreenPoint(s.avatar->rootTransform->position());
    // The camera counts y from the bottom and the image counts rows from the top: at.y 200 becomes
    // row 720 - 1 - 200 = 519.
    const int x = static_cast<int>(at.x), y = o.height - 1 - static_cast<int>(at.y);
    ASSERT_TRUE(x >= 0 && x < o.width && y >= 0 && y < o.height) << x << "," << y << " off screen";
    Blob body = findBlob(*img, s.colour, x - 80, y - 80, x + 80, y + 80);
    EXPECT_GT(body.count, 400) << "at " << x << "," << y;
    // Kept with y up, so the smaller value is the tank lower on the screen.
    screenY[i++] = at.y;
  }
  EXPECT_LT(screenY[0], screenY[1]) << "the blue tank rolls along the near side, low on the screen";
}

INSTANTIATE_TEST_SUITE_P(Modes, BomberWindow, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return i.param ? std::string("AgainstTheComputer") : std::string("TwoPlayers");
                         });

TEST_F(BomberWindow, SpaceFiresTheBlueTankAndReturnTheRed) {
  // This is a TEST_F, which has no parameter, so the mode is passed directly and GetParam() must
  // not be called.
  load(false);
  GameWindow w(e, WindowOptions{});
  ASSERT_TRUE(w.open());
  bool ok = true;
  auto run = [&](int frames) {
    for (int i = 0; i < frames && ok; ++i) {
      // Once the window reports it is closing, ok stays false and every later run() does nothing.
      ok = w.pumpEvents();
      w.frame(1.0f / 60);
    }
  };
  run(1);
  GameControl* gc = e.findObjectOfType<GameControl>();
  ASSERT_NE(gc, nullptr);
  // Waits at most 480 frames, 8 seconds at 60 a second, for the round to start.
  for (int i = 0; i < 60 * 8 && ok && !gc->isStarted; ++i) run(1);
  ASSERT_TRUE(ok);
  run(10);
  tankControl& blue = *gc->playerSettings1->tankControl.get();
  tankControl& red = *gc->botTankControl;
  struct Case {
    KeyCode key;
    tankControl* fires;
    tankControl* stays;
  };
  for (Case c : {Case{KeyCode::Space, &blue, &red}, Case{KeyCode::Return, &red, &blue}}) {
    SCOPED_TRACE(c.fires == &blue ? "Space" : "Return");
    // Both tanks must be loaded beforehand, or an empty one would look as if it had just fired.
    ASSERT_TRUE(c.fires->inFull && c.stays->inFull);
    w.postKey(c.key, true);
    run(2);
    w.postKey(c.key, false);
    run(2);
    EXPECT_FALSE(c.fires->inFull);
    EXPECT_TRUE(c.stays->inFull);
    // The wait grows with loadTime: at 0.5 it would be 180 + 10 = 190 frames.
    run(static_cast<int>(60 * 6 * c.fires->loadTime) + 10);  // loaded again for the next case
  }
}

}  // namespace
