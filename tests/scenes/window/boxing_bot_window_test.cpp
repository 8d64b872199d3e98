// A boxing match against the computer in a real window under a private
// Xvfb server: a few seconds into the first round both boxers are in the
// shot, and each side's health bar (green while healthy) and yellow
// stamina bar show in its own top corner.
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

bool healthGreen(const uint8_t* p) { return p[1] > 150 && p[0] < 120 && p[2] < 120; }
bool staminaYellow(const uint8_t* p) { return p[0] > 200 && p[1] > 150 && p[1] < 230 && p[2] < 90; }

class BoxingBotWindow : public pd::testing::WindowSuite {
 protected:
  HeadlessRunner runner;
  Engine& e = runner.engine();
};

TEST_F(BoxingBotWindow, BothBoxersAndBothSidesBarsAreInTheShot) {
  log::setPrintLevel(log::Level::Warning);
  registerScenes(e);
  AutoplayDriver driver(e, AutoplayOptions{9, true, 1, 2});
  ASSERT_TRUE(driver.begin());
  std::string path = (std::filesystem::temp_directory_path() / "pd_boxing_bot_shot.png").string();
  WindowOptions o;
  o.seconds = 4;
  o.screenshotPath = path;
  o.vsync = false;
  ASSERT_EQ(runWindowed(e, o, [&] { driver.afterFrame(0); }), 0);
  auto img = pd::testing::readPng(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(img);
  const int buttonsTop = img->height - 220, barsBottom = 200, half = img->width / 2;
  Blob blue = findBlob(*img, blueish, 0, barsBottom, -1, buttonsTop);
  Blob red = findBlob(*img, reddish, 0, barsBottom, -1, buttonsTop);
  EXPECT_GT(blue.count, 1500);
  EXPECT_GT(red.count, 1500);
  EXPECT_LT(blue.x, red.x) << "against the computer player 1 boxes from the left";
  struct Corner {
    const char* name;
    int x0, x1;
  } corners[] = {{"player 1", 0, half}, {"computer", half, -1}};
  for (const Corner& c : corners) {
    SCOPED_TRACE(c.name);
    EXPECT_GT(findBlob(*img, healthGreen, c.x0, 0, c.x1, barsBottom).count, 800) << "health bar";
    EXPECT_GT(findBlob(*img, staminaYellow, c.x0, 0, c.x1, barsBottom).count, 800) << "stamina bar";
  }
}

}  // namespace
