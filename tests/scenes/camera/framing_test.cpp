// The party camera keeps both sides in view, checked through the camera's
// own projection with the scene loaded headless.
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

// One row per game with a field; each game adds its own.
struct FramedGame {
  int game;
  const char* name;
};
const FramedGame kFramedGames[] = {
    {1, "hammer"},
    {2, "slicer"},
    {3, "hunter"},
    {4, "soccer"},
    {5, "catcher"},
    {6, "bomber"},
    {7, "shooter"},
    {8, "finder"},
    {10, "drop"},
    {12, "restaurant"},
    {13, "runner"},
    {14, "fighter"},
    {15, "sniper"},
};

struct FramingCase {
  FramedGame row;
  bool againstComputer;
};

class Framing : public ::testing::TestWithParam<FramingCase> {};

// Scripted players play the first round; until it is decided, both sides
// stay in view at every half second from one second in.
TEST_P(Framing, BothSidesStayInViewWhilePlaying) {
  log::setPrintLevel(log::Level::Warning);
  const FramingCase c = GetParam();
  HeadlessRunner runner;
  Engine& e = runner.engine();
  registerScenes(e);
  AutoplayOptions options;
  options.game = c.row.game;
  options.againstComputer = c.againstComputer;
  options.seed = 3;
  AutoplayDriver driver(e, options);
  ASSERT_TRUE(driver.begin());
  GameControl* gc = nullptr;
  ASSERT_TRUE(runner.until([&] { return (gc = e.findObjectOfType<GameControl>()) && gc->isStarted; }, 10));
  int samples = 0;
  for (int frame = 1; frame <= 60 * 5 && !gc->inDead; ++frame) {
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
  EXPECT_GE(samples, 2) << "the round was decided before the camera could be looked at";
}

std::string caseName(const ::testing::TestParamInfo<FramingCase>& info) {
  return std::string(info.param.row.name) + (info.param.againstComputer ? "AgainstTheComputer" : "TwoPlayers");
}

std::vector<FramingCase> framingCases() {
  std::vector<FramingCase> cases;
  for (const FramedGame& g : kFramedGames)
    for (bool bot : {true, false}) cases.push_back({g, bot});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(GamesWithAField, Framing, ::testing::ValuesIn(framingCases()), caseName);

// Every game's set-up, with the avatars where the scene puts them: once
// the rig has had two seconds to settle, both sides are in view. The bomber
// is left out: its height and depth change 0.2 s into the round, and its
// rig follows them only once the players' sums leave the dead zone, which
// its own field has to arrange.
TEST(FramingAfterSetUp, EveryGameLooksAtBothSides) {
  log::setPrintLevel(log::Level::Warning);
  for (int game : {1, 2, 3, 4, 5, 7, 8, 10, 12, 13, 14, 15}) {
    for (bool bot : {true, false}) {
      SCOPED_TRACE("game " + std::to_string(game) + (bot ? " against the computer" : " two players"));
      HeadlessRunner runner;
      Engine& e = runner.engine();
      registerScenes(e);
      AutoplayOptions options;
      options.game = game;
      options.againstComputer = bot;
      AutoplayDriver driver(e, options);
      ASSERT_TRUE(driver.begin());
      GameControl* gc = nullptr;
      ASSERT_TRUE(runner.until([&] { return (gc = e.findObjectOfType<GameControl>()) && gc->isStarted; }, 10));
      runner.seconds(2);
      Camera* cam = Camera::main();
      ASSERT_NE(cam, nullptr);
      EXPECT_TRUE(inView(*cam, gc->playerSettings1->rootTransform.get(), "player 1"));
      EXPECT_TRUE(inView(*cam, sideTwo(*gc), "side 2"));
    }
  }
}

}  // namespace
}  // namespace pd
