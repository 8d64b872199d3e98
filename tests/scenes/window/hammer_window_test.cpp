// The hammer field in a real window under a private Xvfb server: what the
// players see after the intro at two window sizes (both joysticks' whole
// rings included), and a held move key carrying player 1's avatar up the
// screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "platform/diag/log.h"
#include "platform/input/joystick.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/ui/canvas.h"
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
using pd::testing::pixelAt;
using pd::testing::reddish;

namespace {

// The score corners take the top 80 rows of a 1280x720 window; the avatars
// are looked for below them.
constexpr int kFieldTop = 100;

Blob onField(const RgbImage& img, bool (*pred)(const uint8_t*), float scale = 1) {
  return findBlob(img, pred, 0, static_cast<int>(kFieldTop * scale));
}

int distinctColours(const RgbImage& img) {
  std::vector<bool> seen(1 << 15);
  int n = 0;
  for (size_t i = 0; i + 2 < img.pixels.size(); i += 3) {
    size_t key = (img.pixels[i] >> 3) << 10 | (img.pixels[i + 1] >> 3) << 5 | img.pixels[i + 2] >> 3;
    if (!seen[key]) seen[key] = true, ++n;
  }
  return n;
}

// The field's floor, lit or seen through the near wall; not the walls.
bool floorish(const uint8_t* p) { return p[1] > p[0] + 12 && p[1] > p[2] + 30; }
// A joystick's handle over anything.
bool handleLight(const uint8_t* p) { return p[0] > 190 && p[1] > 190 && p[2] > 190; }

class HammerWindow : public pd::testing::WindowSuite {
 protected:
  void SetUp() override {
    WindowSuite::SetUp();
    if (IsSkipped()) return;
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    // As the menu leaves the store for a two-player hammer match.
    e.store().setInt(keys::whatGame, 1);
    e.store().setInt(keys::inBot, 0);
    ASSERT_TRUE(e.scenes().loadScene(scene_names::Game));
  }
  GameControl* match() { return e.findObjectOfType<GameControl>(); }
  HeadlessRunner runner;
  Engine& e = runner.engine();
};

struct WindowSize {
  int width, height;
};

void PrintTo(const WindowSize& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class HammerScreenshot : public HammerWindow, public ::testing::WithParamInterface<WindowSize> {};

TEST_P(HammerScreenshot, ShowsTheWholeFieldBothSidesAndBothJoysticksAfterFiveSeconds) {
  const auto [width, height] = GetParam();
  const float scale = static_cast<float>(width) / 1280;
  std::string path = (std::filesystem::temp_directory_path() / "pd_hammer_shot.png").string();
  WindowOptions o;
  o.width = width;
  o.height = height;
  o.seconds = 5;
  o.screenshotPath = path;
  o.vsync = false;
  ASSERT_EQ(runWindowed(e, o), 0);
  auto img = pd::testing::readPng(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(img);
  ASSERT_EQ(img->width, width);
  ASSERT_EQ(img->height, height);
  EXPECT_GT(distinctColours(*img), 50) << "a blank or flat frame";

  GameControl* gc = match();
  ASSERT_NE(gc, nullptr);
  EXPECT_TRUE(gc->isStarted);
  // Player 1 starts on the left, player 2 on the right.
  Blob blue = onField(*img, blueish, scale), red = onField(*img, reddish, scale);
  EXPECT_GT(blue.count, 400 * scale * scale);
  EXPECT_GT(red.count, 400 * scale * scale);
  EXPECT_LT(blue.x, 560 * scale);
  EXPECT_GT(red.x, 720 * scale);

  // The corners are flat panels in the side colours, left blue, right red.
  for (auto [x, y] : {std::pair{8, 8}, {150, 60}}) {
    int sx = static_cast<int>(x * scale), sy = static_cast<int>(y * scale);
    EXPECT_TRUE(blueish(pixelAt(*img, sx, sy))) << sx << "," << sy;
    EXPECT_TRUE(reddish(pixelAt(*img, width - 1 - sx, sy))) << width - 1 - sx << "," << sy;
  }

  // The floor shows just inside each corner of the walls, the two near the
  // camera included, where a solid near wall would stand in front of it.
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  auto wallBox = [&](const char* name) { return e.findByName(name)->getComponent<MeshRenderer>()->bounds(); };
  const float left = wallBox("WallLeft").max().x, right = wallBox("WallRight").min().x;
  const float near = wallBox("WallBottom").max().z, far = wallBox("WallTop").min().z;
  for (Vec3 corner : {Vec3(left + 0.3f, 0, near + 0.3f), Vec3(right - 0.3f, 0, near + 0.3f),
                      Vec3(left + 0.3f, 0, far - 0.3f), Vec3(right - 0.3f, 0, far - 0.3f)}) {
    Vec3 s = cam->worldToScreenPoint(corner);
    int x = static_cast<int>(s.x), y = height - 1 - static_cast<int>(s.y);
    ASSERT_TRUE(x >= 0 && x < width && y >= 0 && y < height) << corner.x << "," << corner.z << " off screen";
    EXPECT_TRUE(floorish(pixelAt(*img, x, y))) << corner.x << "," << corner.z << " hidden";
  }

  // Both on-screen joysticks, their handles and whole rings inside the frame.
  for (const char* name : {"GameControlJoystickPlayer1", "GameControlJoystickPlayer2"}) {
    GameObject* stick = e.findByName(name);
    ASSERT_NE(stick, nullptr) << name;
    Vec2 size = stick->transform().parent()->gameObject().getComponentInParent<Canvas>()->size();
    const Joystick& js = *stick->getComponent<Joystick>();
    auto pixel = [&](Vec2 at) {
      return std::pair{static_cast<int>(at.x / size.x * static_cast<float>(width)),
                       height - 1 - static_cast<int>(at.y / size.y * static_cast<float>(height))};
    };
    const Vec2 c = js.baseCentre();
    auto [x, y] = pixel(c);
    ASSERT_TRUE(x >= 0 && x < width && y >= 0 && y < height) << name << " off screen";
    EXPECT_TRUE(handleLight(pixelAt(*img, x, y))) << name;
    for (Vec2 edge : {Vec2(-js.radius, 0), Vec2(js.radius, 0), Vec2(0, -js.radius), Vec2(0, js.radius)}) {
      auto [ex, ey] = pixel(c + edge);
      EXPECT_TRUE(ex >= 0 && ex < width && ey >= 0 && ey < height)
          << name << "'s ring leaves the frame at " << ex << "," << ey;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HammerScreenshot, ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<WindowSize>& i) {
                           return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

TEST_F(HammerWindow, HoldingPlayerOnesForwardKeyCarriesTheirAvatarUpTheScreen) {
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
  for (int i = 0; i < 60 * 8 && ok && !(gc->isStarted && gc->playerSettingsHammer1->aprController->useControls); ++i)
    run(1);
  ASSERT_TRUE(ok);
  ASSERT_TRUE(gc->isStarted);
  APRController& body = *gc->playerSettingsHammer1->aprController;
  run(10);
  w.draw();
  RgbImage before = w.capture();
  const Vec3 from = gc->playerSettingsHammer1->rootTransform->position();
  w.postKey(body.forward, true);
  run(45);
  w.postKey(body.forward, false);
  run(2);
  ASSERT_TRUE(ok);
  w.draw();
  RgbImage after = w.capture();
  const Vec3 to = gc->playerSettingsHammer1->rootTransform->position();
  EXPECT_GT(to.z - from.z, 1.5f) << "forward is the field's +z";

  Blob b0 = onField(before, blueish), b1 = onField(after, blueish);
  Blob r0 = onField(before, reddish), r1 = onField(after, reddish);
  ASSERT_GT(b0.count, 0);
  ASSERT_GT(b1.count, 0);
  EXPECT_LT(b1.y, b0.y - 40) << "up the screen";
  EXPECT_NEAR(r1.x, r0.x, 15);
  EXPECT_NEAR(r1.y, r0.y, 15);
}

}  // namespace
