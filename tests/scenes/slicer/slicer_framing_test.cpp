// The party camera keeps both slicers in view while they chase the fruit,
// checked through the camera's own projection with the scene loaded
// headless. The row is shaped for the per-game framing table.
#include <gtest/gtest.h>

#include <string>

#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/render/camera.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "tools/autoplay/autoplay_driver.h"

namespace pd {
namespace {

// Inside the frame with a margin, and in front of the camera.
::testing::AssertionResult inView(const Camera& cam, const Transform* body, const char* who) {
  if (!body) return ::testing::AssertionFailure() << who << " has no body";
  const Vec3 p = body->position();
  const Vec3 v = cam.worldToViewportPoint(p);
  constexpr float kMargin = 0.05f;
  if (v.z > cam.nearClipPlane && v.x > kMargin && v.x < 1 - kMargin && v.y > kMargin && v.y < 1 - kMargin)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << who << " at (" << p.x << ", " << p.y << ", " << p.z
                                       << ") shows at viewport (" << v.x << ", " << v.y << ", " << v.z << ")";
}

Transform* sideTwo(const GameControl& gc) {
  const Ref<PlayerSettings>& p = gc.inBot ? gc.botPlayerSettings : gc.playerSettings2;
  return p ? p->rootTransform.get() : nullptr;
}

struct FramedGame {
  int game;
  const char* name;
};
constexpr FramedGame kSlicer{2, "slicer"};

class SlicerFraming : public ::testing::TestWithParam<bool> {};

// Scripted players play the first round; until it is decided, both sides
// stay in view at every half second from one second in.
TEST_P(SlicerFraming, BothSidesStayInViewWhilePlaying) {
  log::setPrintLevel(log::Level::Warning);
  HeadlessRunner runner;
  Engine& e = runner.engine();
  registerScenes(e);
  AutoplayOptions options;
  options.game = kSlicer.game;
  options.againstComputer = GetParam();
  options.seed = 3;
  AutoplayDriver driver(e, options);
  ASSERT_TRUE(driver.begin());
  GameControl* gc = nullptr;
  ASSERT_TRUE(runner.until([&] { return (gc = e.findObjectOfType<GameControl>()) && gc->isStarted; }, 10));
  int samples = 0;
  for (int frame = 1; frame <= 60 * 12 && !gc->inDead; ++frame) {
    runner.frames(1);
    driver.afterFrame(0);
    if (frame < 60 || frame % 30 != 0 || gc->inDead) continue;
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    SCOPED_TRACE("at " + std::to_string(frame / 60.0f) + " s of play");
    EXPECT_TRUE(inView(*cam, gc->playerSettings1->rootTransform.get(), "player 1"));
    EXPECT_TRUE(inView(*cam, sideTwo(*gc), "side 2"));
    ++samples;
  }
  EXPECT_GE(samples, 10);
}

INSTANTIATE_TEST_SUITE_P(Modes, SlicerFraming, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& i) {
  return std::string(kSlicer.name) + (i.param ? "AgainstTheComputer" : "TwoPlayers");
});

}  // namespace
}  // namespace pd
