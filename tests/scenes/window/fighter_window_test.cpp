// The fighter room in a real window under a private Xvfb server: both
// capsules on their walls a few seconds into a round, drawn where they are,
// and player 1's key leaping its capsule off the wall.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "minigames_second/fighter/fighter_control.h"
#include "minigames_second/fighter/figth_capsule_control.h"
#include "platform/diag/log.h"
#include "platform/input/input_system.h"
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

// Below the lives panels in the top corners.
constexpr int kFieldTop = 120;

class FighterWindow : public pd::testing::WindowSuite {
 protected:
  void SetUp() override {
    WindowSuite::SetUp();
    if (IsSkipped()) return;
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    e.store().setInt(keys::whatGame, 14);
    e.store().setInt(keys::inBot, 0);
    ASSERT_TRUE(e.scenes().loadScene(scene_names::Game2));
  }
  figthCapsuleControl* capsule(int side) {
    GameControl* gc = e.findObjectOfType<GameControl>();
    return gc && gc->fighterControl ? gc->fighterControl->capsule(side) : nullptr;
  }
  HeadlessRunner runner;
  Engine& e = runner.engine();
};

TEST_F(FighterWindow, ShowsBlueAndRedCapsulesOnTheirWallsAfterFourSeconds) {
  std::string path = (std::filesystem::temp_directory_path() / "pd_fighter_shot.png").string();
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
  ASSERT_TRUE(gc->isStarted);
  const Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  struct Side {
    int side;
    bool (*colour)(const uint8_t*);
  };
  for (Side s : {Side{1, blueish}, Side{2, reddish}}) {
    SCOPED_TRACE(s.side == 1 ? "blue" : "red");
    figthCapsuleControl* c = capsule(s.side);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isSticked);
    EXPECT_EQ(c->whatWall, s.side);
    // Looked for in its own half of the screen.
    const int half = img->width / 2;
    Blob b = findBlob(*img, s.colour, s.side == 1 ? 0 : half, kFieldTop, s.side == 1 ? half : img->width, -1);
    EXPECT_GT(b.count, 300);
    const Vec3 at = cam->worldToScreenPoint(c->transform().position());
    EXPECT_NEAR(b.x, at.x, 40);
    EXPECT_NEAR(b.y, static_cast<float>(img->height) - at.y, 40);
  }
}

// Player 1's key, held and let go during play, leaps its capsule across.
TEST_F(FighterWindow, PlayerOnesKeyLeapsItsCapsuleOffTheWall) {
  figthCapsuleControl* one = nullptr;
  Vec3 from(0);
  bool aimed = false;
  InputTimeline keys;
  keys.at(3.5f, [&](InputSystem&) {
        one = capsule(1);
        if (one) from = one->transform().position();
      })
      .press(3.5f, KeyCode::Space)
      .at(3.8f, [&](InputSystem&) { aimed = one && one->inPress; })
      .release(3.8f, KeyCode::Space);
  input::play(std::move(keys));
  WindowOptions o;
  o.seconds = 4.3f;
  o.sound = false;
  ASSERT_EQ(runWindowed(e, o), 0);
  ASSERT_NE(one, nullptr);
  EXPECT_TRUE(aimed);
  EXPECT_FALSE(one->isSticked);
  EXPECT_GT(one->transform().position().x - from.x, 2) << "across the field";
}

}  // namespace
