// The main camera over the runner field, through the camera's own maths:
// both runners in view from the start at the two ends of the floor, and the
// scorer in view while the round's end focuses on him.
#include <gtest/gtest.h>

#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/render/camera.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

using namespace pd;

namespace {

struct CameraRow {
  const char* name;
  bool onePlayer;
  bool sideOneScores;
};

void PrintTo(const CameraRow& r, std::ostream* os) { *os << r.name; }

// Where a body root shows, in viewport units (0..1 across, 0..1 up), and
// whether it is in front of the camera.
Vec3 onScreen(const PlayerSettings& p) { return Camera::main()->worldToViewportPoint(p.rootTransform->position()); }

bool inView(const Vec3& v, float margin) {
  return v.z > 0 && v.x > margin && v.x < 1 - margin && v.y > margin && v.y < 1 - margin;
}

class RunnerCamera : public ::testing::TestWithParam<CameraRow> {};

}  // namespace

TEST_P(RunnerCamera, FramesBothRunnersAtTheEndsAndTheScorerInTheFocus) {
  const CameraRow row = GetParam();
  log::setPrintLevel(log::Level::Warning);
  HeadlessRunner run;
  Engine& e = run.engine();
  registerScenes(e);
  e.store().setInt(keys::whatGame, 13);
  e.store().setInt(keys::inBot, row.onePlayer ? 1 : 0);
  ASSERT_TRUE(run.load(scene_names::Game2));
  run.seconds(3);
  GameControl* gc = e.findObjectOfType<GameControl>();
  ASSERT_NE(gc, nullptr);
  ASSERT_NE(Camera::main(), nullptr);
  PlayerSettings& p1 = *gc->playerSettingsRunner1;
  PlayerSettings& p2 = row.onePlayer ? *gc->playerSettingsRunnerBot : *gc->playerSettingsRunner2;
  const Vec3 a = onScreen(p1), b = onScreen(p2);
  EXPECT_TRUE(inView(a, 0.05f)) << a.x << "," << a.y;
  EXPECT_TRUE(inView(b, 0.05f)) << b.x << "," << b.y;
  // The two ends of the floor, left and right on screen.
  EXPECT_LT(p1.rootTransform->position().x, -5);
  EXPECT_GT(p2.rootTransform->position().x, 5);
  EXPECT_LT(a.x, 0.3f);
  EXPECT_GT(b.x, 0.7f);

  ASSERT_TRUE(run.until([&] { return gc->isStarted; }, 5));
  run.seconds(1);
  PlayerSettings& scorer = row.sideOneScores ? p1 : p2;
  if (row.sideOneScores)
    gc->waterFinish2();
  else
    gc->waterFinish1();
  // The first look goes to the loser, the second stays on the scorer.
  run.seconds(3.5f);
  const Vec3 s = onScreen(scorer);
  EXPECT_TRUE(inView(s, 0.2f)) << "the scorer near the middle: " << s.x << "," << s.y;
}

INSTANTIATE_TEST_SUITE_P(Rows, RunnerCamera,
                         ::testing::Values(CameraRow{"OnePlayerPersonScores", true, true},
                                           CameraRow{"OnePlayerComputerScores", true, false},
                                           CameraRow{"TwoPlayersSecondScores", false, false}),
                         [](const ::testing::TestParamInfo<CameraRow>& i) { return i.param.name; });
