// The referee on the real field: where a clash puts the two capsules, who
// wins it, the fly-by slow motion and the rules for two capsules on one
// wall.
#include <cmath>
#include <string>

#include "tests/minigames_second/fighter/fighter_round.h"

namespace pd::testing {
namespace {

using Referee = FighterRound;

// The moved capsule takes the other's height and goes winnerDist towards
// the middle of the field from it.
struct Placement {
  const char* name;
  Vec3 p1, p2;     // player 1 and player 2 when they meet
  int winnerWall;  // the wall the winner leapt from
  int moved;       // whose capsule is moved: 1 or 2
};

class ClashPlacement : public FighterRound, public ::testing::WithParamInterface<Placement> {};

TEST_P(ClashPlacement, MovesTheRightCapsuleBesideTheOther) {
  const Placement c = GetParam();
  ASSERT_TRUE(begin());
  place(*one, c.p1);
  place(*two, c.p2);
  const int winner = c.p1.y > c.p2.y ? 1 : 2;
  (winner == 1 ? one : two)->whatWall = c.winnerWall;
  referee->checkWinner();
  EXPECT_EQ(referee->whatWinner, winner);
  const Vec3 stays = c.moved == 1 ? c.p2 : c.p1;
  const float towardsMiddle = (c.p1.x + c.p2.x) / 2 < 0 ? 1 : -1;
  const Vec3 movedTo = (c.moved == 1 ? one : two)->transform().position();
  EXPECT_NEAR(movedTo.x, stays.x + towardsMiddle * referee->winnerDist, 1e-4f);
  EXPECT_NEAR(movedTo.y, stays.y, 1e-4f);
  EXPECT_NEAR((c.moved == 1 ? two : one)->transform().position().x, stays.x, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    HalfAndWall, ClashPlacement,
    ::testing::Values(Placement{"LeftHalfWinnerFromTheLeftMovesTheLoser", {-3, 6, 0}, {-2, 5.5f, 0}, 1, 2},
                      Placement{"LeftHalfWinnerFromTheRightMovesTheWinner", {-5, 5.5f, 0}, {-4, 6, 0}, 2, 2},
                      Placement{"RightHalfWinnerFromTheLeftMovesTheWinner", {4, 6, 0}, {5, 5.5f, 0}, 1, 1},
                      Placement{"RightHalfWinnerFromTheRightMovesTheLoser", {2, 5.5f, 0}, {3, 6, 0}, 2, 1}),
    [](const ::testing::TestParamInfo<Placement>& i) { return std::string(i.param.name); });

TEST_F(Referee, TheHigherCapsuleWinsATieGoesToPlayerOneAndASecondReportIsIgnored) {
  struct Case {
    float y1, y2;
    int winner;
  };
  for (Case c : {Case{6.2f, 6, 1}, Case{6, 6.2f, 2}, Case{6, 6, 1}}) {
    SCOPED_TRACE(std::to_string(c.y1) + " against " + std::to_string(c.y2));
    ASSERT_TRUE(begin());
    place(*one, Vec3(-1, c.y1, 0));
    place(*two, Vec3(1, c.y2, 0));
    referee->checkWinner();
    EXPECT_EQ(referee->whatWinner, c.winner);
    EXPECT_TRUE(referee->inCheck);
    figthCapsuleControl& loser = c.winner == 1 ? *two : *one;
    EXPECT_NEAR(loser.transform().localEulerAngles().z, 180, 0.5f) << "the loser hangs upside down";
    // The same bout reported again changes nothing.
    place(*one, Vec3(-1, 3, 0));
    referee->checkWinner();
    EXPECT_EQ(referee->whatWinner, c.winner);
    EXPECT_NEAR(one->transform().position().y, 3, 1e-4f);
    runner.frames(1);
  }
}

// During a leap, capsules closer than slowDiff and within a metre of
// height slow time to slowTime; otherwise the step leaves the scale alone,
// and with no leap under way every step writes 1.
TEST_F(Referee, AFlyBySlowsTimeOnlyWhenTheCapsulesAreCloseAndLevel) {
  struct Case {
    float dx, dy;
    bool slowed;
  };
  ASSERT_TRUE(begin());
  const float slow = referee->slowTime, near = referee->slowDiff - 0.5f, far = referee->slowDiff + 0.5f;
  for (Case c : {Case{near, 0.5f, true}, Case{far, 0.5f, false}, Case{near, 1.2f, false}}) {
    SCOPED_TRACE(std::to_string(c.dx) + " apart, " + std::to_string(c.dy) + " higher");
    place(*one, Vec3(-2, 6, 0));
    place(*two, Vec3(-2 + c.dx, 6 + c.dy, 0));
    Time::setTimeScale(0.9f);
    referee->timeCloseCheck();
    runner.frames(3);
    EXPECT_FLOAT_EQ(Time::timeScale(), c.slowed ? slow : 0.9f);
    referee->inCloseCheck = referee->inCloseSound = false;
    runner.frames(3);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  }
}

// The slow scale falls by 60 times the frame's real time at each step.
TEST_F(Referee, TheFlyByScaleFallsWithRealFrameTimeToItsFloor) {
  ASSERT_TRUE(begin());
  runner.setFrameSeconds(1.0f / 600);
  place(*one, Vec3(-1, 6, 0));
  place(*two, Vec3(1, 6, 0));
  referee->timeCloseCheck();
  float expected = 1;
  for (int step = 0; step < 12; ++step) {
    const float before = Time::timeScale();
    ASSERT_TRUE(until([&] { return Time::timeScale() != before; }, 0.5f)) << "step " << step;
    expected = std::max(expected - 60.0f / 600, referee->slowTime);
    EXPECT_NEAR(Time::timeScale(), expected, 1e-4f) << "step " << step;
    if (expected <= referee->slowTime) break;
  }
  EXPECT_FLOAT_EQ(Time::timeScale(), referee->slowTime);
  // A clash ends the fly-by at once.
  referee->checkWinner();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(referee->inCloseCheck);
}

// Two capsules close together on one wall step apart: in the upper half
// the lower steps 3 m down, in the lower half the higher 3 m up; equal
// heights move player 1 down and side 2 up.
TEST_F(Referee, CloseCapsulesOnOneWallStepApartByTheHalfTheyAreIn) {
  struct Case {
    float h1, h2;  // above the home height
    int moves;     // 0: neither
    float by;
  };
  for (Case c : {Case{1, 2, 1, -3}, Case{2, 1, 2, -3}, Case{-1, -2, 1, 3}, Case{-2, -1, 2, 3}, Case{1, 1, 1, -3},
                 Case{-1, -1, 2, 3}, Case{-1, 2, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.h1) + " and " + std::to_string(c.h2));
    ASSERT_TRUE(begin());
    const float home = referee->fighterMain1->position().y;
    const float x = referee->fighterMain1->position().x;
    place(*one, Vec3(x, home + c.h1, 0));
    place(*two, Vec3(x + 0.1f, home + c.h2, 0));
    two->whatWall = one->whatWall = 1;
    referee->wallcloseCheck();
    EXPECT_EQ(one->inWallCloseReset, c.moves == 1);
    EXPECT_EQ(two->inWallCloseReset, c.moves == 2);
    if (c.moves == 0) continue;
    figthCapsuleControl& moved = c.moves == 1 ? *one : *two;
    const float from = moved.localHeight();
    ASSERT_TRUE(until([&] { return !moved.inWallCloseReset; }, 5));
    EXPECT_NEAR(moved.localHeight() - from, c.by, 1e-3f);
  }
}

// A capsule that climbed off the floor to its border is lifted to the upper
// border when the other one sticks low on its wall.
TEST_F(Referee, ALowStickBelowAClimbedCapsuleLiftsItToTheUpperBorder) {
  ASSERT_TRUE(begin());
  const float x = referee->fighterMain1->position().x;
  const float home = referee->fighterMain1->position().y;
  place(*one, Vec3(x, home + one->groundHeightBorder, 0));
  one->wasHeightReset = true;
  two->whatWall = 1;
  referee->sameHeightCheck1();
  ASSERT_TRUE(one->inUpperHeightReset);
  ASSERT_TRUE(until([&] { return !one->inUpperHeightReset; }, 5));
  EXPECT_NEAR(one->localHeight(), one->upperHeightBorder, 1e-3f);
  EXPECT_FALSE(one->wasHeightReset);
  // On different walls nothing moves.
  place(*two, Vec3(-x, home + two->groundHeightBorder, 0));
  two->wasHeightReset = true;
  two->whatWall = 2;
  one->whatWall = 1;
  referee->sameHeightCheck2();
  EXPECT_FALSE(two->inUpperHeightReset);
}

// A capsule hit while it climbs its wall stays where the clash found it;
// climbing on, it would push into the winner beside it.
TEST_F(Referee, ACapsuleHitWhileItClimbsStopsThere) {
  ASSERT_TRUE(begin());
  const Vec3 wall = referee->fighterMain2->position();
  place(*two, wall + Vec3(0, two->groundHeightBorder - 1, 0));
  two->heightResetPos = two->transform().localPosition() + Vec3(0, 1, 0);
  two->inHeightReset = true;
  place(*one, wall + Vec3(-1.7f, two->groundHeightBorder - 0.7f, 0));
  referee->checkWinner();
  ASSERT_EQ(referee->whatWinner, 1);
  const Vec3 held = two->transform().position();
  runner.seconds(0.4f);
  EXPECT_FALSE(two->inHeightReset);
  EXPECT_NEAR(distance(two->transform().position(), held), 0, 1e-4f);
}

}  // namespace
}  // namespace pd::testing
