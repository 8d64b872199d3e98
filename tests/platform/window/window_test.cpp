// The real window under a private Xvfb server: screenshots of the test
// scene, and keys and the mouse arriving through SDL's event queue.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/input/joystick.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/window/game_window.h"
#include "platform/window/run_windowed.h"
#include "tests/platform/window/png_read.h"
#include "tests/platform/window/window_scene.h"
#include "tests/platform/window/xvfb_display.h"

using namespace pd;
using namespace pd::window;

// Memory the GL driver and X libraries keep until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libGLX_mesa.so\nleak:libX11.so\nleak:libLLVM\nleak:libdbus-1.so\n";
}

namespace {

bool blueish(const uint8_t* p) { return p[2] > 100 && p[2] > p[0] + 50 && p[2] > p[1] + 40; }
bool reddish(const uint8_t* p) { return p[0] > 100 && p[0] > p[1] + 50 && p[0] > p[2] + 50; }

struct Blob {
  int count = 0;
  float x = 0, y = 0;  // centroid in pixels, rows from the top
};

template <class Pred>
Blob find(const RgbImage& img, Pred pred) {
  Blob b;
  double sx = 0, sy = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (pred(&img.pixels[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 3])) {
        ++b.count;
        sx += x;
        sy += y;
      }
  if (b.count) b.x = static_cast<float>(sx / b.count), b.y = static_cast<float>(sy / b.count);
  return b;
}

void expectPixel(const RgbImage& img, int x, int y, Color c) {
  const uint8_t* p = &img.pixels[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 3];
  EXPECT_NEAR(p[0], c.r * 255, 3) << x << "," << y;
  EXPECT_NEAR(p[1], c.g * 255, 3) << x << "," << y;
  EXPECT_NEAR(p[2], c.b * 255, 3) << x << "," << y;
}

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Mesa's libraries are unloaded when a window closes; pinned, the leak
    // checker can name (and skip) what they keep for the process's life.
    for (const char* lib : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
      dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
    display_ = pd::testing::XvfbDisplay::start().release();
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }
  static void TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
  }
  void SetUp() override {
    if (!display_) GTEST_SKIP() << "Xvfb is not installed or did not start";
  }
  static pd::testing::XvfbDisplay* display_;
  HeadlessRunner runner;
  Engine& e = runner.engine();
  pd::testing::WindowScene scene = pd::testing::buildWindowScene(e);
};
pd::testing::XvfbDisplay* WindowTest::display_ = nullptr;

TEST_F(WindowTest, ScreenshotAfterFiveSecondsShowsBothAvatarsAndTheScoreCorners) {
  EXPECT_TRUE(displayAvailable());
  std::string path = (std::filesystem::temp_directory_path() / "pd_window_shot.png").string();
  WindowOptions o;
  o.seconds = 5;
  o.screenshotPath = path;
  o.vsync = false;
  int frames = 0;
  ASSERT_EQ(runWindowed(e, o, [&] { ++frames; }), 0);
  EXPECT_EQ(frames, 300);
  auto img = pd::testing::readPng(path);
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
  for (size_t i = 0; i < img->pixels.size(); i += 3)
    if (blueish(&img->pixels[i])) shades.insert(img->pixels[i + 2]);
  EXPECT_GT(shades.size(), 10u);

  // The canvas is 1920x1080 on a 1280x720 window: corners 133x67 pixels.
  expectPixel(*img, 10, 10, pd::testing::kLeftCorner);
  expectPixel(*img, 120, 60, pd::testing::kLeftCorner);
  expectPixel(*img, 1269, 10, pd::testing::kRightCorner);
  // The half-full bar spans x 440..840 at the bottom, filled to 640.
  expectPixel(*img, 460, 710, pd::testing::kBar);
  expectPixel(*img, 630, 710, pd::testing::kBar);
  const uint8_t* unfilled = &img->pixels[(710u * 1280u + 700u) * 3];
  EXPECT_LT(unfilled[1], 200);
}

TEST_F(WindowTest, HeldMoveKeyCarriesTheBlueAvatarAcrossTheScreen) {
  GameWindow w(e, WindowOptions{});
  ASSERT_TRUE(w.open());
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      ASSERT_TRUE(w.pumpEvents());
      w.frame(1.0f / 60);
    }
  };
  run(30);
  RgbImage before = w.capture();
  w.postKey(pd::testing::kMoveBlueKey, true);
  run(60);
  w.postKey(pd::testing::kMoveBlueKey, false);
  run(2);
  RgbImage after = w.capture();
  float moved = scene.blue->transform().position().x + 2;
  EXPECT_NEAR(moved, 3, 0.15f);  // 3 m/s for one second

  Blob b0 = find(before, blueish), b1 = find(after, blueish);
  Blob r0 = find(before, reddish), r1 = find(after, reddish);
  EXPECT_GT(b1.x - b0.x, 100);
  EXPECT_NEAR(b1.y, b0.y, 5);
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
  w.postMouse(200, 200, true);
  step();
  EXPECT_TRUE(stick->touched());
  w.postMouse(200 + 50, 200, true);  // 75 canvas pixels of a 100 radius
  step();
  EXPECT_NEAR(stick->horizontal(), 0.75f, 0.02f);
  EXPECT_NEAR(stick->vertical(), 0, 0.02f);
  w.postMouse(200, 200 + 100, true);  // up the screen
  step();
  EXPECT_NEAR(stick->vertical(), 1, 0.02f);
  w.postMouse(200, 300, false);
  step();
  EXPECT_FALSE(stick->touched());

  w.postMouse(1080, 200, true);
  step();
  w.postMouse(1080, 200, false);
  step();
  EXPECT_EQ(jumps, 1);
}

}  // namespace
