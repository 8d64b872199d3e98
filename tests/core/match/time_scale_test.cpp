// The party time scale, row by row: scene start, pause, resume with and
// without an advert, a decided round, slow motion, and the way back to the
// menu.
#include "frontend/ads/google_admob_controller.h"
#include "tests/core/match/match_fixture.h"

namespace pd::test {
namespace {

// The camera set-up is skipped in the fighter and sniper games, but the
// on-screen control layout sets 1 at every scene start.
TEST_F(PartyMatch, SceneStartSetsTheTimeScaleToOneInEveryGame) {
  for (auto [game, expected] : {std::pair{1, 1.0f}, {12, 1.0f}, {14, 1.0f}, {15, 1.0f}}) {
    SCOPED_TRACE(game);
    Time::setTimeScale(0.3f);  // left over from the last round's slow motion
    load(game, 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), expected);
  }
}

TEST_F(PartyMatch, PauseStopsTimeAndResumeRestartsItUnlessAnAdvertShows) {
  for (bool advert : {false, true}) {
    SCOPED_TRACE(advert);
    load(2, 0);
    toGamePanel();
    GameControl& g = gc();
    g.pauseFight();
    EXPECT_EQ(Time::timeScale(), 0);
    interstitialLoaded(advert);
    g.resumeFight();
    EXPECT_EQ(Time::timeScale(), advert ? 0 : 1);
    g.goButton();
    EXPECT_EQ(Time::timeScale(), 1);
  }
}

TEST_F(PartyMatch, ASoccerGoalSetsThreeQuartersAtOnce) {
  load(4, 0);
  toFight();
  gc().point1();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.75f);
  EXPECT_TRUE(gc().inDead);
}

TEST_F(PartyMatch, DecisionsWithoutAWinnerReactionLeaveTheTimeScale) {
  struct Case {
    int game;
    void (GameControl::*decide)();
  };
  for (Case c : {Case{7, &GameControl::ShootOver1}, Case{10, &GameControl::point2Drop},
                 Case{15, &GameControl::sniperGameCheck}}) {
    SCOPED_TRACE(c.game);
    load(c.game, 0);
    toFight();
    GameControl& g = gc();
    if (c.game == 15) g.sliceFill1 = 100;
    (g.*c.decide)();
    EXPECT_TRUE(g.inDead);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  }
}

TEST_F(PartyMatch, WhileDecidedTheScaleFallsToSlowMotionFarFromTheTarget) {
  struct Case {
    float before, currentTime, after;
  };
  load(2, 0);
  toFight();
  GameControl& g = gc();
  g.inDead = true;
  for (Case c : {Case{1, 1, 1}, Case{0.95f, 1, 0.95f}, Case{0.75f, 1, 0.65f}, Case{1, 0.65f, 0.65f},
                 Case{0.7f, 0.65f, 0.7f}, Case{0.4f, 0.65f, 0.65f}}) {
    SCOPED_TRACE(std::to_string(c.before) + " vs " + std::to_string(c.currentTime));
    g.currentTime = c.currentTime;
    Time::setTimeScale(c.before);
    runner.frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), c.after);
  }
  g.isPaused = true;  // a decision that lands in a pause keeps it
  Time::setTimeScale(0);
  runner.frames(1);
  EXPECT_EQ(Time::timeScale(), 0);
  g.point1();
  EXPECT_EQ(Time::timeScale(), 0);
  g.isPaused = false;
  g.inDead = false;
  Time::setTimeScale(0.75f);
  g.currentTime = 1;
  runner.frames(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.75f);  // play is not slowed
}

TEST_F(PartyMatch, BackToTheMenuSetsOneThenTheAdvertDecides) {
  for (bool advert : {false, true}) {
    SCOPED_TRACE(advert);
    load(2, 0);
    toGamePanel();
    GameControl& g = gc();
    g.pauseFight();
    interstitialLoaded(advert);
    g.Menu();
    EXPECT_EQ(Time::timeScale(), advert ? 0 : 1);
  }
}

}  // namespace
}  // namespace pd::test
