// Bouts of a fighter round played headless through player 1's key: a won
// clash costs the other side a life and sends both back to their walls,
// the second costs the round with a limp throw, and the slow motion of a
// fly-by ends a second of real time later but holds through a pause.
#include <cmath>

#include "core/match/match_events.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "tests/minigames_second/fighter/fighter_round.h"

namespace pd::testing {
namespace {

class Bouts : public FighterRound {
 protected:
  // Player 1 clings just above and left of player 2 in mid-field and leaps
  // at it with a tap of its key: player 1 arrives higher.
  void clashWonByPlayerOne() {
    place(*one, Vec3(-2, 6.6f, 0));
    place(*two, Vec3(0.2f, 6, 0));
    tapKey(KeyCode::Space);
  }
  bool backOnTheirWalls() const {
    return one->isSticked && two->isSticked && !one->inReset && !two->inReset;
  }
};

TEST_F(Bouts, AWonClashCostsALifeThenBothGlideBackAndTheNextBoutMayBegin) {
  ASSERT_TRUE(begin());
  clashWonByPlayerOne();
  ASSERT_TRUE(until([&] { return referee->inCheck; }, 1));
  EXPECT_EQ(referee->whatWinner, 1);
  // The winner is driven to the floor with the loser beside it.
  ASSERT_TRUE(until([&] { return one->winnerGround; }, 3));
  EXPECT_EQ(gc->whatPower2, 1);
  EXPECT_EQ(gc->whatPower1, 2);
  EXPECT_EQ(e.store().getInt(keys::whatPower2), 1);
  EXPECT_TRUE(two->isLoser);
  EXPECT_FALSE(gc->roundReported);
  EXPECT_TRUE(until([&] { return two->skullPart->activeSelf(); }, 0.5f));
  // Two seconds on, both glide home; the bout is open again on arrival.
  ASSERT_TRUE(until([&] { return one->inReset && two->inReset; }, 3));
  EXPECT_TRUE(referee->inCheck);
  ASSERT_TRUE(until([&] { return backOnTheirWalls(); }, 5));
  EXPECT_FALSE(referee->inCheck);
  EXPECT_EQ(one->whatWall, 1);
  EXPECT_EQ(two->whatWall, 2);
  EXPECT_EQ(&two->transform().parent()->gameObject(), &referee->fighterMain2->gameObject());
  for (figthCapsuleControl* c : {one, two})
    EXPECT_NEAR(distance(c->transform().localPosition(), c->resetPos), 0, 1e-4f);
}

TEST_F(Bouts, TheSecondLostBoutThrowsTheLoserLimpAndReportsTheRoundOnce) {
  ASSERT_TRUE(begin());
  int reports = 0;
  MatchEvents::Subscription counted =
      e.module<MatchEvents>().subscribe({[&](const RoundCounted& r) { reports += r.winner == 1; }, {}});
  clashWonByPlayerOne();
  ASSERT_TRUE(until([&] { return gc->whatPower2 == 1; }, 4));
  ASSERT_TRUE(until([&] { return backOnTheirWalls(); }, 8));
  clashWonByPlayerOne();
  ASSERT_TRUE(until([&] { return gc->roundReported; }, 4));
  // Thrown away from the winner at 45 degrees, spinning.
  runner.frames(1);
  const Vec3 v = body(*two).velocity();
  EXPECT_GT(v.x, 0) << "the winner is on its left";
  EXPECT_NEAR(std::atan2(v.y, v.x) * 180 / 3.14159265f, 45, 4);
  EXPECT_GT(std::fabs(body(*two).angularVelocity().z), 1);
  // Limp: the figure's parts fall on their own, the shell no longer holds.
  EXPECT_TRUE(two->capsCol->isTrigger());
  EXPECT_FALSE(two->fighterAnimator->enabled());
  for (const auto& rb : two->ragdollRbs) EXPECT_TRUE(rb->enabled() && !rb->isKinematic() && rb->useGravity());
  runner.seconds(2.5f);
  // The limp figure has come down on the floor in one piece.
  for (const auto& rb : two->ragdollRbs) {
    const Vec3 p = rb->transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << rb->gameObject().name;
    EXPECT_GT(p.y, -0.3f) << rb->gameObject().name;
    EXPECT_LT(p.y, 3) << rb->gameObject().name;
  }
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(e.store().getInt(keys::p1Rounds), 1);
  EXPECT_EQ(e.store().getInt(keys::whatPower2), 2) << "both lives back for the next round";
}

// A fly-by that never becomes a clash slows time for one second of real
// time; a pause during it keeps the time scale at 0 past that second.
TEST_F(Bouts, AFlyByEndsASecondOfRealTimeLaterButAPauseHolds) {
  ASSERT_TRUE(begin());
  auto flyBy = [&] {
    place(*one, Vec3(-1.5f, 6, 0));
    place(*two, Vec3(1.5f, 6.5f, 0));
    referee->timeCloseCheck();
    runner.frames(2);
  };
  flyBy();
  ASSERT_FLOAT_EQ(Time::timeScale(), referee->slowTime);
  const double from = e.time().unscaledTime;
  ASSERT_TRUE(until([&] { return Time::timeScale() == 1; }, 3));
  EXPECT_NEAR(e.time().unscaledTime - from, 1, 2.0 / 60);
  EXPECT_FALSE(referee->inCloseCheck);

  // Once the in-play panel shows, Escape pauses.
  ASSERT_TRUE(until([&] { return gc->gamePanel->activeSelf(); }, 5));
  flyBy();
  tapKey(KeyCode::Escape);
  ASSERT_TRUE(gc->isPaused);
  runner.seconds(1.5f);
  EXPECT_EQ(Time::timeScale(), 0) << "the fly-by's end must not undo the pause";
  tapKey(KeyCode::Escape);
  EXPECT_FALSE(gc->isPaused);
  runner.frames(2);
  EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace pd::testing
