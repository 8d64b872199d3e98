// The sniper field in a real window under a private Xvfb server: four
// seconds into a round against the computer, the blue shooter stands on
// the left, the red one on the right, and each side's crosshair shows over
// the bands in its colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "minigames_second/sniper/gun_press_control.h"
#include "platform/diag/log.h"
#include "platform/render/camera.h"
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

class SniperWindow : public pd::testing::WindowSuite {
 protected:
  HeadlessRunner runner;
  Engine& e = runner.engine();
};

// The crosshair's green, over a box.
bool greenish(const uint8_t* p) { return p[1] > 150 && p[1] > p[0] + 60 && p[1] > p[2] + 60; }

}  // namespace

TEST_F(SniperWindow, ShowsTheBlueAndTheRedShooterAndTwoCrosshairsAtFourSeconds) {
  log::setPrintLevel(log::Level::Warning);
  registerScenes(e);
  e.store().setInt(keys::whatGame, 15);
  e.store().setInt(keys::inBot, 1);
  ASSERT_TRUE(e.scenes().loadScene(scene_names::Game2));
  const std::string path = (std::filesystem::temp_directory_path() / "pd_sniper_shot.png").string();
  WindowOptions o;
  o.seconds = 4;
  o.screenshotPath = path;
  o.vsync = false;
  ASSERT_EQ(runWindowed(e, o), 0);
  auto img = pd::testing::readPng(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(img);

  GameControl* gc = e.findObjectOfType<GameControl>();
  ASSERT_NE(gc, nullptr);
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  auto around = [&](const Transform& t, int reach, const std::function<bool(const uint8_t*)>& colour) {
    const Vec3 s = cam->worldToScreenPoint(t.position());
    const int x = static_cast<int>(s.x), y = img->height - 1 - static_cast<int>(s.y);
    EXPECT_TRUE(x > 0 && x < img->width && y > 0 && y < img->height) << t.gameObject().name << " off screen";
    return findBlob(*img, colour, x - reach, y - reach, x + reach, y + reach);
  };
  const Transform &blue = *gc->playerSettingsSniper1->rootTransform, &red = *gc->playerSettingsSniperBot->rootTransform;
  const Blob b = around(blue, 90, blueish), r = around(red, 90, reddish);
  EXPECT_GT(b.count, 400) << "the blue shooter";
  EXPECT_GT(r.count, 400) << "the red shooter";
  EXPECT_LT(b.x, r.x) << "blue on the left";

  // Each crosshair in its side's colour, or green while over a box.
  const Transform& cross1 = *gc->gunPressControl1->targetMoveTransform;
  const Transform& crossBot = *gc->gunPressControlBot->targetMoveTransform;
  auto or_ = [](bool (*a)(const uint8_t*)) { return [a](const uint8_t* p) { return a(p) || greenish(p); }; };
  EXPECT_GT(around(cross1, 25, or_(blueish)).count, 80) << "player 1's crosshair";
  EXPECT_GT(around(crossBot, 25, or_(reddish)).count, 80) << "the computer's crosshair";
}
