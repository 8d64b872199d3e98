// The boxers in the wardrobe's looks in a real window: player 1 in skin 10
// with its crown, player 2 in the robot costume, whose parts cover the
// hidden body. Both must be seen: no look may make a boxer vanish.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

// The robot's plates: light grey, brighter than the ring's shadows.
bool robotGrey(const uint8_t* p) {
  return p[0] > 150 && p[0] < 225 && std::abs(p[0] - p[1]) < 12 && p[2] >= p[0] && p[2] - p[0] < 25;
}

class BoxingLooksWindow : public pd::testing::WindowSuite {
 protected:
  HeadlessRunner runner;
  Engine& e = runner.engine();
};

TEST_F(BoxingLooksWindow, ASkinnedAndACostumedBoxerBothShow) {
  if (IsSkipped()) return;
  log::setPrintLevel(log::Level::Warning);
  registerScenes(e);
  SettingsStore& s = e.store();
  s.setInt(keys::inBot, 0);
  s.setString(keys::JoystickLeftRightSC, "False");
  s.setInt(keys::ifSelectDress, 1);
  s.setInt(keys::ifSelectDress2, 1);
  s.setInt(keys::DressNumber, 10);
  s.setInt(keys::DressNumber2, 2);
  ASSERT_TRUE(e.scenes().loadScene(scene_names::Boxing));
  const std::string path = (std::filesystem::temp_directory_path() / "pd_boxing_looks_shot.png").string();
  WindowOptions o;
  o.seconds = 3;
  o.screenshotPath = path;
  o.vsync = false;
  ASSERT_EQ(runWindowed(e, o), 0);
  auto img = pd::testing::readPng(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(img);
  // Between the middle and the right-hand posts, above the buttons.
  const int buttonsTop = img->height - 220, half = img->width / 2, posts = img->width * 4 / 5;
  const Blob blue = findBlob(*img, blueish, 0, 0, half, buttonsTop);
  EXPECT_GT(blue.count, 1500) << "player 1's body in skin 10";
  const Blob gloves = findBlob(*img, reddish, half, 0, posts, buttonsTop);
  const Blob robot = findBlob(*img, robotGrey, half, 0, posts, buttonsTop);
  EXPECT_GT(gloves.count, 300) << "player 2's gloves";
  EXPECT_GT(robot.count, 800) << "player 2's robot parts";
  EXPECT_NEAR(robot.x, gloves.x, 120) << "the parts are on player 2";
}

}  // namespace
