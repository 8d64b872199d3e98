// The end room in a real window under a private Xvfb server: after a whole
// hammer match against the computer, the room's camera shows player 1's
// figure on the left and the computer's on the right, in their colours.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/match/game_control.h"
#include "platform/diag/log.h"
#include "platform/window/game_window.h"
#include "tests/support/end_room_run.h"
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

// The score corners take the top 80 rows of a 1280x720 window.
constexpr int kBelowCorners = 100;

class EndRoomWindow : public pd::testing::WindowSuite {};

TEST_F(EndRoomWindow, AfterAMatchTheRoomShowsBothFiguresInTheirSideColours) {
  log::setPrintLevel(log::Level::Warning);
  HeadlessRunner runner;
  Engine& e = runner.engine();
  ASSERT_TRUE(pd::testing::playToEndRoom(runner, 1, /*againstComputer=*/true, 7));
  GameWindow w(e, WindowOptions{});
  ASSERT_TRUE(w.open());
  for (int i = 0; i < 30 && w.pumpEvents(); ++i) w.frame(1.0f / 60);
  w.draw();
  RgbImage img = w.capture();
  if (const char* keep = std::getenv("PD_KEEP_SHOTS")) w.saveScreenshot(std::string(keep) + "/end_room.png");
  ASSERT_EQ(img.width, 1280);
  ASSERT_EQ(img.height, 720);
  Blob blue = findBlob(img, blueish, 0, kBelowCorners), red = findBlob(img, reddish, 0, kBelowCorners);
  // A figure some 1.75 m tall fills a good part of the height.
  EXPECT_GT(blue.count, 2000);
  EXPECT_GT(red.count, 2000);
  EXPECT_LT(blue.x, 600) << "player 1 stands on the left";
  EXPECT_GT(red.x, 680) << "the computer stands on the right";
  EXPECT_NEAR(blue.y, red.y, 80) << "side by side";
}

}  // namespace
