// The runner field in a real window under a private Xvfb server: a few
// seconds into a round against the computer, the blue runner and the red
// one stand on the floor's tiles at its two ends, with the jump button in
// view.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "platform/diag/log.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/canvas.h"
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

// The floor's tiles, lit or in shade: a warm sand colour.
bool sandy(const uint8_t* p) { return p[0] > 120 && p[0] > p[2] + 40 && p[1] > p[2] + 20 && p[0] >= p[1]; }

class RunnerWindow : public pd::testing::WindowSuite {
 protected:
  HeadlessRunner runner;
  Engine& e = runner.engine();
};

}  // namespace

TEST_F(RunnerWindow, ShowsTheBlueAndTheRedRunnerOnTheTilesAtFourSeconds) {
  log::setPrintLevel(log::Level::Warning);
  registerScenes(e);
  e.store().setInt(keys::whatGame, 13);
  e.store().setInt(keys::inBot, 1);
  ASSERT_TRUE(e.scenes().loadScene(scene_names::Game2));
  const std::string path = (std::filesystem::temp_directory_path() / "pd_runner_shot.png").string();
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
  // Around where each runner's body stands on screen.
  auto around = [&](const PlayerSettings& p, bool (*colour)(const uint8_t*)) {
    const Vec3 s = cam->worldToScreenPoint(p.rootTransform->position());
    const int x = static_cast<int>(s.x), y = img->height - 1 - static_cast<int>(s.y);
    EXPECT_TRUE(x > 0 && x < img->width && y > 0 && y < img->height) << p.gameObject().name << " off screen";
    return findBlob(*img, colour, x - 90, y - 90, x + 90, y + 90);
  };
  const PlayerSettings &blue = *gc->playerSettingsRunner1, &red = *gc->playerSettingsRunnerBot;
  const Blob b = around(blue, blueish), r = around(red, reddish);
  EXPECT_GT(b.count, 600) << "the blue runner";
  EXPECT_GT(r.count, 600) << "the red runner";
  EXPECT_LT(b.x, img->width * 0.3f);
  EXPECT_GT(r.x, img->width * 0.7f);
  EXPECT_EQ(around(blue, reddish).count, 0);
  EXPECT_EQ(around(red, blueish).count, 0);
  // Standing on the tiles, not over the water.
  EXPECT_GT(around(blue, sandy).count, 2000);
  EXPECT_GT(around(red, sandy).count, 2000);

  // Player 1's jump button, in the bottom left corner.
  GameObject* jump = e.findByName("GameRunnerButtonP1");
  ASSERT_NE(jump, nullptr);
  EXPECT_TRUE(jump->activeInHierarchy());
  EXPECT_LT(b.y, img->height * 0.7f) << "the runner stands above the controls";
}
