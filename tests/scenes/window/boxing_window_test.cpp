// The boxing scene in a real window under a private Xvfb server: 3 s in,
// a blue boxer stands on the left and a red one on the right.
#include <gtest/gtest.h>

#include <filesystem>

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

class BoxingWindow : public pd::testing::WindowSuite {
 protected:
  void SetUp() override {
    WindowSuite::SetUp();
    if (IsSkipped()) return;
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    e.store().setInt(keys::inBot, 0);
    e.store().setString(keys::JoystickLeftRightSC, "False");  // the normal layout: player 1 on the left
    ASSERT_TRUE(e.scenes().loadScene(scene_names::Boxing));
  }
  HeadlessRunner runner;
  Engine& e = runner.engine();
};

TEST_F(BoxingWindow, ThreeSecondsInABlueAndARedBoxerFaceEachOther) {
  std::string path = (std::filesystem::temp_directory_path() / "pd_boxing_shot.png").string();
  WindowOptions o;
  o.seconds = 3;
  o.screenshotPath = path;
  o.vsync = false;
  ASSERT_EQ(runWindowed(e, o), 0);
  auto img = pd::testing::readPng(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(img);
  // Above the on-screen buttons, which take the bottom 220 rows.
  const int buttonsTop = img->height - 220;
  Blob blue = findBlob(*img, blueish, 0, 0, -1, buttonsTop), red = findBlob(*img, reddish, 0, 0, -1, buttonsTop);
  EXPECT_GT(blue.count, 1500);
  EXPECT_GT(red.count, 1500);
  EXPECT_LT(blue.x, img->width / 2.0f) << "player 1 on the left";
  EXPECT_GT(red.x, img->width / 2.0f) << "player 2 on the right";
  EXPECT_NEAR(blue.y, red.y, 40) << "both standing";
}

}  // namespace
