// The boxing camera with two stand-in boxers: it follows 60 % of their
// midpoint, refreshed every tenth frame; a super blow's jolt; the glide to
// a round's or the match's winner, timed in real time.
#include <gtest/gtest.h>

#include <cmath>

#include "boxing/camera_follow.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/test/headless_runner.h"
#include "platform/time/time.h"

using namespace pd;

namespace {

class BoxingCamera : public ::testing::Test {
 protected:
  HeadlessRunner run;
  Engine& e = run.engine();
  cameraFollowBoxing* cam = nullptr;
  Transform* p1 = nullptr;
  Transform* p2 = nullptr;

  void SetUp() override {
    log::setPrintLevel(log::Level::Warning);
    p1 = boxer("Player1", -1.6f);
    p2 = boxer("Player2", 1.6f);
    GameObject* g = e.createObject("BoxingCamera");
    g->transform().setPosition(Vec3(0, 1.6f, -8));
    cam = g->addComponent<cameraFollowBoxing>();
    cam->midY = 1.6f;
    cam->midZ = -8;
    cam->winnerMidY = 1.5f;
    cam->winnerMidZ = -5;
    cam->player1 = cam->player1Body = p1;
    cam->player2 = cam->player2Body = p2;
    run.frames(1);
  }
  // A body standing still in the air at x.
  Transform* boxer(const char* name, float x) {
    GameObject* g = e.createObject(name);
    g->transform().setPosition(Vec3(x, 1, 0));
    g->addComponent<Rigidbody>()->setKinematic(true);
    return &g->transform();
  }
  float camX() const { return cam->transform().position().x; }
  // Frames up to and including the next one whose count is a multiple of ten.
  void toTenthFrame() {
    do run.frames(1);
    while (Time::frameCount() % 10 != 0);
  }
};

}  // namespace

TEST_F(BoxingCamera, ItFollowsSixtyPercentOfTheMidpointRefreshedEveryTenthFrame) {
  p1->setPosition(Vec3(-2, 1, 0));
  p2->setPosition(Vec3(4, 1, 0));
  toTenthFrame();
  EXPECT_FLOAT_EQ(cam->midX, 0.6f) << "0.3 of the sum, not the midpoint 1";
  p2->setPosition(Vec3(10, 1, 0));
  run.frames(9);
  EXPECT_FLOAT_EQ(cam->midX, 0.6f) << "unchanged between tenth frames";
  run.frames(1);
  EXPECT_FLOAT_EQ(cam->midX, 2.4f);
  p2->setPosition(Vec3(4, 1, 0));
  toTenthFrame();
  run.seconds(5);
  EXPECT_NEAR(camX(), 0.6f, 0.01f) << "the camera glides to it";
  EXPECT_NEAR(cam->transform().position().y, 1.6f, 1e-3f);
  EXPECT_NEAR(cam->transform().position().z, -8, 1e-3f);
}

TEST_F(BoxingCamera, ASecondJoltWithinTheFirstsTimeAimsFromWhereTheCameraIsAndTheFirstEndsBoth) {
  run.seconds(1);
  const float rest = camX();
  cam->punchToRight();
  EXPECT_FLOAT_EQ(cam->targetPos.x, rest + cam->punchDifX);
  run.seconds(0.1f);
  const float midway = camX();
  EXPECT_GT(midway, rest) << "on its way right";
  cam->punchToLeft();
  EXPECT_FLOAT_EQ(cam->targetPos.x, midway - cam->punchDifX) << "from the camera's place at the second blow";
  EXPECT_TRUE(cam->inPunchMove);
  run.seconds(0.11f);
  EXPECT_FALSE(cam->inPunchMove) << "the first jolt's end, 0.2 s after it, ends the second as well";
}

namespace {
struct FinishCase {
  const char* name;
  bool match;
  int side;
};
void PrintTo(const FinishCase& c, std::ostream* os) { *os << c.name; }
class Finishes : public BoxingCamera, public ::testing::WithParamInterface<FinishCase> {};
}  // namespace

// In a decided round's slow motion, the match winner's moment still comes
// 1.5 s of real time after the finish: the camera then sits 2 m to the
// winner's right; a round's winner is shown without it. A jolt under way
// gives way at once.
TEST_P(Finishes, TheCameraGlidesToTheWinnerOnRealTime) {
  const FinishCase& c = GetParam();
  run.seconds(1);
  Time::setTimeScale(0.75f);
  cam->punchToRight();
  const Transform* shown = c.side == 1 ? p1 : p2;
  const Rigidbody* loser = (c.side == 1 ? p2 : p1)->gameObject().getComponent<Rigidbody>();
  if (c.match)
    cam->finishFight(c.side);
  else
    cam->finishRound(c.side);
  EXPECT_EQ(loser->interpolation, RigidbodyInterpolation::Interpolate) << "the loser falls smoothed";
  run.seconds(1.4f);
  EXPECT_FALSE(cam->winner);
  run.seconds(0.2f);
  EXPECT_EQ(cam->winner, c.match);
  run.seconds(8);
  const Vec3 at = cam->transform().position();
  EXPECT_NEAR(at.x, shown->position().x + (c.match ? 2 : 0), 0.05f);
  EXPECT_NEAR(at.y, 1.5f, 0.01f);
  EXPECT_NEAR(at.z, -5, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Winners, Finishes,
                         ::testing::Values(FinishCase{"RoundToPlayerOne", false, 1},
                                           FinishCase{"RoundToSideTwo", false, 2},
                                           FinishCase{"MatchToPlayerOne", true, 1},
                                           FinishCase{"MatchToSideTwo", true, 2}),
                         [](const ::testing::TestParamInfo<FinishCase>& i) { return i.param.name; });
