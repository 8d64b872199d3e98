// The hunter field in a real window under a private Xvfb server: a few
// seconds into a round, against the computer and for two players, both
// sides' avatars stand in view in their colours.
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

// Runs one round per mode and checks the captured frame against the live scene. The test body
// fills the store and loads the scene, runWindowed plays it and writes a picture, and then the
// same engine is asked where the camera puts each avatar. Those points choose where in the picture
// to look for each side's colour, so the engine must outlive the windowed run.
class HunterWindow : public pd::testing::WindowSuite, public ::testing::WithParamInterface<bool> {
 protected:
  // Declared before e, because members initialise in this order and e binds to the runner's
  // engine.
  HeadlessRunner runner;
  Engine& e = runner.engine();
};

TEST_P(HunterWindow, BothSidesStandInViewInTheirColoursAFewSecondsIn) {
  const bool onePlayer = GetParam();
  log::setPrintLevel(log::Level::Warning);
  registerScenes(e);
  e.store().setInt(keys::whatGame, 3);
  e.store().setInt(keys::inBot, onePlayer ? 1 : 0);
  ASSERT_TRUE(e.scenes().loadScene(scene_names::Game));
  const std::string path = (std::filesystem::temp_directory_path() / "pd_hunter_shot.png").string();
  WindowOptions o;
  o.width = 1280;
  o.height = 720;
  o.seconds = 6;
  o.screenshotPath = path;
  o.vsync = false;
  ASSERT_EQ(runWindowed(e, o), 0);
  auto img = pd::testing::readPng(path);
  // Removed before the check on img, so that a failed read leaves no picture behind either.
  std::filesystem::remove(path);
  ASSERT_TRUE(img);

  GameControl* gc = e.findObjectOfType<GameControl>();
  ASSERT_NE(gc, nullptr);
  ASSERT_TRUE(gc->isStarted);
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  // Each side's colour fills the box around where its body stands on screen.
  struct Side {
    PlayerSettings* avatar;
    bool (*colour)(const uint8_t*);
    const char* name;
  };
  for (Side s : {Side{gc->playerSettings1.get(), blueish, "player 1"}, Side{gc->side2(), reddish, "side 2"}}) {
    SCOPED_TRACE(s.name);
    ASSERT_NE(s.avatar, nullptr);
    const Vec3 at = cam->worldToScreenPoint(s.avatar->rootTransform->position());
    // Screen points count y from the bottom, picture rows from the top: a y of 200 becomes row 519
    // of 720.
    const int x = static_cast<int>(at.x), y = o.height - 1 - static_cast<int>(at.y);
    ASSERT_TRUE(x >= 0 && x < o.width && y >= 0 && y < o.height) << x << "," << y << " off screen";
    // The box is about 160 by 240 pixels, so 400 matching pixels are roughly one in a hundred.
    Blob body = findBlob(*img, s.colour, x - 80, y - 120, x + 80, y + 120);
    EXPECT_GT(body.count, 400) << "at " << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, HunterWindow, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           // GoogleTest needs a distinct name for each parameter, made of letters,
                           // digits or underscores.
                           return i.param ? std::string("AgainstTheComputer") : std::string("TwoPlayers");
                         });

}  // namespace
