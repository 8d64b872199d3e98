// The boxing camera keeps both boxers in view while they fight and shows
// the winner once a round is decided, checked through the camera's own
// projection with the scene played headless by the scripted boxers.
#include <gtest/gtest.h>

#include <string>

#include "boxing/game_control.h"
#include "boxing/player_controller.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "tools/autoplay/autoplay_driver.h"

using namespace pd;

namespace {

// Head and legs inside the frame with a margin, in front of the camera.
::testing::AssertionResult inView(const Camera& cam, const playerControllerBoxing& p, const char* who) {
  // Both bodies must pass, and the first one outside decides the message. The viewport runs from 0
  // to 1 across the frame, so with the margin x and y must lie between 0.05 and 0.95: a head at x
  // = 0.97 fails though it is still on screen.
  for (const Vec3& at : {p.headRigid->position(), p.mainRigid->position()}) {
    const Vec3 v = cam.worldToViewportPoint(at);
    constexpr float kMargin = 0.05f;
    if (!(v.z > cam.nearClipPlane && v.x > kMargin && v.x < 1 - kMargin && v.y > kMargin && v.y < 1 - kMargin))
      return ::testing::AssertionFailure() << who << " at (" << at.x << ", " << at.y << ") shows at viewport ("
                                           << v.x << ", " << v.y << ", " << v.z << ")";
  }
  return ::testing::AssertionSuccess();
}

struct FramingCase {
  const char* name;
  bool againstComputer;
};
// GoogleTest finds this overload by argument type and prints the case by name instead of as raw
// bytes.
void PrintTo(const FramingCase& c, std::ostream* os) { *os << c.name; }

class BoxingFraming : public ::testing::TestWithParam<FramingCase> {};

}  // namespace

TEST_P(BoxingFraming, BothBoxersStayInViewAndTheWinnerIsShownAfterTheGlide) {
  log::setPrintLevel(log::Level::Warning);
  HeadlessRunner run;
  Engine& e = run.engine();
  registerScenes(e);
  AutoplayDriver driver(e, AutoplayOptions{9, GetParam().againstComputer, 1, 3});
  ASSERT_TRUE(driver.begin());
  GameControlBoxing* gc = nullptr;
  // Steps at most seconds * 60 frames, so 0.5 gives 30, and tests the condition before each one.
  // The driver must run after every frame for the scripted boxers to keep acting. Running out of
  // time isn't reported, so callers check the condition again.
  auto play = [&](float seconds, const std::function<bool()>& until) {
    for (int f = 0; f < static_cast<int>(seconds * 60) && !until(); ++f) {
      run.frames(1);
      driver.afterFrame(0);
    }
  };
  // The condition also fills gc, looking again each frame until the object exists and has started.
  play(10, [&] { return (gc = e.findObjectOfType<GameControlBoxing>()) && gc->isStarted; });
  ASSERT_TRUE(gc && gc->isStarted);
  int samples = 0;
  for (int half = 1; half <= 16 && !gc->inDead; ++half) {
    play(0.5f, [&] { return gc->inDead; });
    // Halves 1 to 5 are only played; the first look is at half 6, 3 s in, and the last at half 16,
    // 8 s in.
    if (gc->inDead || half < 6) continue;  // from 3 s in
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    SCOPED_TRACE("at " + std::to_string(half / 2.0f) + " s of play");
    EXPECT_TRUE(inView(*cam, *gc->player1, "player 1"));
    EXPECT_TRUE(inView(*cam, *gc->side2(), "side 2"));
    ++samples;
  }
  // Without this an early knock-out would pass with the fight's framing hardly looked at.
  EXPECT_GE(samples, 2) << "the round was decided before the camera could be looked at";
  play(120, [&] { return gc->inDead; });
  ASSERT_TRUE(gc->inDead) << "no knock-out";
  const bool p1Won = gc->player1->winner;
  // The condition is never true, so this plays the full 120 frames and gives the camera time to
  // glide to the winner.
  play(2, [] { return false; });
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(inView(*cam, p1Won ? *gc->player1 : *gc->side2(), "the winner"));
}

INSTANTIATE_TEST_SUITE_P(Modes, BoxingFraming,
                         ::testing::Values(FramingCase{"TwoPlayers", false}, FramingCase{"AgainstTheComputer", true}),
                         [](const ::testing::TestParamInfo<FramingCase>& i) { return i.param.name; });
