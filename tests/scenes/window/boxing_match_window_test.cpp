// A boxing match for two in a real window under a private Xvfb server, the
// boxers played by the scripted players: a few seconds into the first
// round both boxers are in the shot, in the mirrored layout player 1
// (blue) on the right.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/diag/log.h"
#include "platform/test/headless_runner.h"
#include "platform/window/run_windowed.h"
#include "scenes/register_scenes.h"
#include "tests/support/png_read.h"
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

class BoxingMatchWindow : public pd::testing::WindowSuite {
 protected:
  HeadlessRunner runner;
  Engine& e = runner.engine();
};

TEST_F(BoxingMatchWindow, AFewSecondsIntoARoundBothBoxersAreInTheShot) {
  log::setPrintLevel(log::Level::Warning);
  registerScenes(e);
  AutoplayDriver driver(e, AutoplayOptions{9, false, 1, 2});
  ASSERT_TRUE(driver.begin());
  std::string path = (std::filesystem::temp_directory_path() / "pd_boxing_match_shot.png").string();
  WindowOptions o;
  o.seconds = 4.5f;
  o.screenshotPath = path;
  o.vsync = false;
  ASSERT_EQ(runWindowed(e, o, [&] { driver.afterFrame(0); }), 0);
  auto img = pd::testing::readPng(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(img);
  // Above the on-screen buttons, which take the bottom 220 rows.
  const int buttonsTop = img->height - 220;
  Blob blue = findBlob(*img, blueish, 0, 0, -1, buttonsTop), red = findBlob(*img, reddish, 0, 0, -1, buttonsTop);
  EXPECT_GT(blue.count, 1500);
  EXPECT_GT(red.count, 1500);
  EXPECT_GT(blue.x, red.x) << "mirrored: player 1 boxes from the right";
}

}  // namespace
