// The real window under a private Xvfb server: screenshots of the test
// scene, and keys and the mouse arriving through SDL's event queue.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/input/joystick.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/window/game_window.h"
#include "platform/window/run_windowed.h"
#include "tests/platform/window/window_scene.h"
#include "tests/support/png_read.h"
#include "tests/support/screen_probe.h"
#include "tests/support/window_suite.h"

using namespace pd;
using namespace pd::window;

namespace {

using pd::testing::Blob;
using pd::testing::blueish;
using pd::testing::reddish;

Blob find(const RgbImage& img, bool (*pred)(const uint8_t*)) { return pd::testing::findBlob(img, pred); }

// Allows 3 steps of 255 for each channel, enough for rounding in the conversion. It suits flat,
// opaque overlay colours and not lit surfaces.
void expectPixel(const RgbImage& img, int x, int y, Color c) {
  const uint8_t* p = pd::testing::pixelAt(img, x, y);
  EXPECT_NEAR(p[0], c.r * 255, 3) << x << "," << y;
  EXPECT_NEAR(p[1], c.g * 255, 3) << x << "," << y;
  EXPECT_NEAR(p[2], c.b * 255, 3) << x << "," << y;
}

class WindowTest : public pd::testing::WindowSuite {
 protected:
  // Members are initialised in this order: the scene needs the engine reference, which needs the
  // runner. Reordering them would use an object before it exists.
  HeadlessRunner runner;
  Engine& e = runner.engine();
  pd::testing::WindowScene scene = pd::testing::buildWindowScene(e);
};

TEST_F(WindowTest, ScreenshotAfterFiveSecondsShowsBothAvatarsAndTheScoreCorners) {
  EXPECT_TRUE(displayAvailable());
  std::string path = (std::filesystem::temp_directory_path() / "pd_window_shot.png").string();
  WindowOptions o;
  o.seconds = 5;
  o.screenshotPath = path;
  o.vsync = false;
  int frames = 0;
  ASSERT_EQ(runWindowed(e, o, [&] { ++frames; }), 0);
  // Five seconds make 300 calls, so the run advances by 1/60 s a frame and not by the wall clock.
  EXPECT_EQ(frames, 300);
  auto img = pd::testing::readPng(path);
  // Deleted before the check on the result, so a file that cannot be decoded is not left behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(img);
  ASSERT_EQ(img->width, 1280);
  ASSERT_EQ(img->height, 720);

  Blob blue = find(*img, blueish), red = find(*img, reddish);
  EXPECT_GT(blue.count, 2000);
  EXPECT_GT(red.count, 2000);
  // Blue stands at x = -2, red at +2: left and right of the middle.
  EXPECT_LT(blue.x, 600);
  EXPECT_GT(red.x, 680);
  // Lit, not flat: the capsules have more than one shade.
  std::set<int> shades;
  // A pixel is three bytes, so the loop steps by 3 and collects the distinct values of the blue
  // channel among blueish pixels. A flat, unlit capsule would give very few.
  for (size_t i = 0; i < img->pixels.size(); i += 3)
    if (blueish(&img->pixels[i])) shades.insert(img->pixels[i + 2]);
  EXPECT_GT(shades.size(), 10u);

  // The canvas is 1920x1080 on a 1280x720 window: corners 133x67 pixels.
  expectPixel(*img, 10, 10, pd::testing::kLeftCorner);
  expectPixel(*img, 120, 60, pd::testing::kLeftCorner);
  expectPixel(*img, 1269, 10, pd::testing::kRightCorner);
  // The half-full bar spans x 440..840 at the bottom, filled to 640.
  expectPixel(*img, 460, 710, pd::testing::kBar);
  // This is 10 pixels short of where the fill ends. The next probe, at 700, is past the end but
  // still within the bar's full width.
  expectPixel(*img, 630, 710, pd::testing::kBar);
  const uint8_t* unfilled = pd::testing::pixelAt(*img, 700, 710);
  // The bar's green is about 230, so a value under 200 shows that the fill stopped before this
  // point.
  EXPECT_LT(unfilled[1], 200);
}

TEST_F(WindowTest, HeldMoveKeyCarriesTheBlueAvatarAcrossTheScreen) {
  GameWindow w(e, WindowOptions{});
  ASSERT_TRUE(w.open());
  // A fatal assertion returns from the function it is in, which must return void. Here that ends
  // the lambda and not the whole test.
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      ASSERT_TRUE(w.pumpEvents());
      w.frame(1.0f / 60);
    }
  };
  run(30);
  RgbImage before = w.capture();
  // One press is enough: the key counts as held until the release is posted. The 60 frames between
  // them move the capsule by 60 * 3 / 60 = 3 m.
  w.postKey(pd::testing::kMoveBlueKey, true);
  run(60);
  w.postKey(pd::testing::kMoveBlueKey, false);
  run(2);
  RgbImage after = w.capture();
  // The capsule starts at x = -2, so adding 2 gives the distance covered. A frame is worth 0.05 m,
  // so the tolerance allows three frames of delay around the press and release.
  float moved = scene.blue->transform().position().x + 2;
  EXPECT_NEAR(moved, 3, 0.15f);  // 3 m/s for one second

  Blob b0 = find(before, blueish), b1 = find(after, blueish);
  Blob r0 = find(before, reddish), r1 = find(after, reddish);
  EXPECT_GT(b1.x - b0.x, 100);
  EXPECT_NEAR(b1.y, b0.y, 5);
  // Red standing still shows that the capsule moved and not the camera.
  EXPECT_NEAR(r1.x, r0.x, 1);
}

TEST_F(WindowTest, MouseDragsTheOnScreenJoystickAndClicksButtons) {
  Transform& root = e.findByName("Canvas")->transform();
  RectTransform* stickRect = ui::createElement(e, "Stick", root, {300, 300});
  stickRect->setAnchors({0, 0}, {0, 0});
  stickRect->setAnchoredPosition({300, 300});  // canvas pixels; window (200, 200)
  auto* stick = stickRect->gameObject().addComponent<Joystick>();
  RectTransform* jumpRect = ui::createElement(e, "Jump", root, {150, 150});
  jumpRect->setAnchors({1, 0}, {1, 0});
  // Anchored at the bottom right: 1920 - 300 = 1620 canvas pixels, and two thirds of that is 1080
  // in the window.
  jumpRect->setAnchoredPosition({-300, 300});  // window (1080, 200)
  jumpRect->gameObject().addComponent<Image>();
  int jumps = 0;
  jumpRect->gameObject().addComponent<Button>()->onClick.add([&] { ++jumps; });

  GameWindow w(e, WindowOptions{});
  ASSERT_TRUE(w.open());
  auto step = [&] {
    ASSERT_TRUE(w.pumpEvents());
    w.frame(1.0f / 60);
  };
  step();
  // The last argument is whether the button is down. Posting again with true at a new place is a
  // drag, and each step delivers what was posted before it.
  w.postMouse(200, 200, true);
  step();
  EXPECT_TRUE(stick->touched());
  w.postMouse(200 + 50, 200, true);  // 75 canvas pixels of a 100 radius
  step();
  EXPECT_NEAR(stick->horizontal(), 0.75f, 0.02f);
  EXPECT_NEAR(stick->vertical(), 0, 0.02f);
  // Mouse y counts from the bottom here, so a larger value is higher up. The 100 window pixels are
  // 150 on the canvas, beyond the radius of 100, so the stick must stop at 1.
  w.postMouse(200, 200 + 100, true);  // up the screen
  step();
  EXPECT_NEAR(stick->vertical(), 1, 0.02f);
  w.postMouse(200, 300, false);
  step();
  EXPECT_FALSE(stick->touched());

  // Press and release go through separate frames, and the click counts once, on the release.
  w.postMouse(1080, 200, true);
  step();
  w.postMouse(1080, 200, false);
  step();
  EXPECT_EQ(jumps, 1);
}

}  // namespace
