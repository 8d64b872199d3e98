// The boxing menu in a real window under a private Xvfb server: the two
// demo boxers in the menu room, and the select room's boxers wearing the
// looks the players picked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "boxing/menu_control.h"
#include "core/keys/store_keys.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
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

class BoxingMenuWindow : public pd::testing::WindowSuite {
 protected:
  void SetUp() override {
    WindowSuite::SetUp();
    if (IsSkipped()) return;
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
  }
  // The screen after `seconds` more in a window; the bottom 290 rows hold
  // the menu's buttons and the select room's arrows.
  struct Shot {
    Blob blue, red;
    int width = 0;
  };
  Shot shoot(float seconds) {
    const std::string path = (std::filesystem::temp_directory_path() / "pd_boxing_menu_shot.png").string();
    WindowOptions o;
    o.seconds = seconds;
    o.screenshotPath = path;
    o.vsync = false;
    EXPECT_EQ(runWindowed(e, o), 0);
    auto img = pd::testing::readPng(path);
    std::filesystem::remove(path);
    Shot s;
    if (!img) return s;
    const int buttonsTop = img->height - 290;
    s.blue = findBlob(*img, blueish, 0, 0, -1, buttonsTop);
    s.red = findBlob(*img, reddish, 0, 0, -1, buttonsTop);
    s.width = img->width;
    return s;
  }
  HeadlessRunner runner;
  Engine& e = runner.engine();
};

TEST_F(BoxingMenuWindow, TheMenuRoomShowsABlueAndARedDemoBoxer) {
  ASSERT_TRUE(e.scenes().loadScene(scene_names::BoxingMenu));
  Shot s = shoot(2);
  EXPECT_GT(s.blue.count, 1500);
  EXPECT_GT(s.red.count, 1500);
  EXPECT_LT(s.blue.x, s.red.x) << "boxer 1 starts on the left";
}

// Player 1 picked a red-hued look and player 2 a blue-hued one: the boxers
// wear them in place of their side colours.
TEST_F(BoxingMenuWindow, TheSelectRoomShowsThePickedLooks) {
  e.store().setInt(keys::whatSelected1, 1);
  e.store().setInt(keys::whatSelected2, 0);
  ASSERT_TRUE(runner.load(scene_names::BoxingMenu));
  runner.frames(2);
  e.findObjectOfType<MenuControlBoxing>()->twoPlayer();
  runner.seconds(0.5f);
  Shot s = shoot(0.5f);
  EXPECT_GT(s.blue.count, 1500);
  EXPECT_GT(s.red.count, 1500);
  EXPECT_LT(s.red.x, s.width / 2.0f) << "player 1, on the left, in red";
  EXPECT_GT(s.blue.x, s.width / 2.0f) << "player 2, on the right, in blue";
}

}  // namespace
