// Score bars, colours, the match-point star, combos and the per-game
// deciders.
#include "core/keys/store_keys.h"
#include "tests/core/match/match_fixture.h"

namespace pd::test {
namespace {

// Drives GameControl by hand and checks what a score does to a side's bar value, its 0 to 1
// display target, its effects and the flags that end a round. Settings a test depends on are
// stored first, then a game is loaded by number and, except for the hammer walls, moved on to the
// fight before any points are given. Immediate results are read right after the call; easing,
// combos and delayed decisions need the runner to advance frames.
TEST_F(PartyMatch, TheBarRuleClampsAndDecidesAtAHundred) {
  struct Case {
    float start, points, value, target;
    bool decided;
  };
  // The target is the clamped value over 100: 40 + 25 gives 65 and 0.65. 95 + 10 is cut to 100 and
  // 5 - 10 to 0. Landing exactly on 100 already decides the round, while an empty bar does not.
  for (Case c : {Case{95, 10, 100, 1, true}, Case{5, -10, 0, 0, false}, Case{40, 25, 65, 0.65f, false},
                 Case{0, 100, 100, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.points));
    load(5, 0);  // catcher
    toFight();
    GameControl& g = gc();
    for (int side : {1, 2}) {
      // Both sides share one scene. Without this reset side 2 would start with the flag side 1
      // left set, and its check could pass without side 2 deciding anything.
      g.inDead = false;
      (side == 1 ? g.sliceFill1 : g.sliceFill2) = c.start;
      if (side == 1)
        g.chickenPoint1(c.points);
      else
        g.chickenPoint2(c.points);
      EXPECT_FLOAT_EQ(side == 1 ? g.sliceFill1 : g.sliceFill2, c.value);
      EXPECT_FLOAT_EQ(side == 1 ? g.targetSlice1 : g.targetSlice2, c.target);
      EXPECT_TRUE(side == 1 ? g.inSlice1 : g.inSlice2);
      EXPECT_EQ(g.inDead, c.decided);
      (side == 1 ? g.sliceFill1 : g.sliceFill2) = 0;
    }
  }
}

TEST_F(PartyMatch, ScoresAreIgnoredOnceTheRoundIsDecided) {
  load(12, 0);
  toFight();
  GameControl& g = gc();
  // Either flag alone must block a score, so they are raised one at a time.
  g.inOver = true;
  g.burgerPoint1(10);
  EXPECT_EQ(g.sliceFill1, 0);
  g.inOver = false;
  g.inDead = true;
  g.burgerPoint2(10);
  g.sniperPoint1(10);
  EXPECT_EQ(g.sliceFill2, 0);
  EXPECT_EQ(g.sliceFill1, 0);
}

TEST_F(PartyMatch, TheDisplayedFillEasesToItsTarget) {
  load(2, 0);
  toFight();
  GameControl& g = gc();
  g.fruitSlice1(50);
  // One frame is enough to start the easing but not to finish it, so the fill must lie strictly
  // between 0 and the target of 50 / 100.
  runner.frames(1);
  const float early = g.fruitImage1->fillAmount();
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 0.5f);
  // inSlice1 stays up while the fill is moving and drops on arrival, which makes it the signal to
  // wait for.
  ASSERT_TRUE(runner.until([&] { return !g.inSlice1; }, 3));
  EXPECT_FLOAT_EQ(g.fruitImage1->fillAmount(), 0.5f);
}

TEST_F(PartyMatch, BarColoursFollowTheBandsAndAFullBarShakesTheCup) {
  load(2, 0);
  toFight();
  GameControl& g = gc();
  struct Case {
    float bar;
    int colour;  // -1: unchanged
  };
  for (Case c : {Case{10, 1}, Case{30, 2}, Case{60, 3}, Case{80, 4}, Case{25, -1}, Case{0, -1}}) {
    SCOPED_TRACE(c.bar);
    // Black marks the image, so a call that leaves the colour alone can be told from one that sets
    // it.
    g.barImage1->color = Color::black();
    g.player1ColorCheck(c.bar);
    EXPECT_EQ(g.barImage1->color, c.colour < 0 ? Color::black() : g.healthColors[static_cast<size_t>(c.colour)]);
  }
  const Quat before = g.CupP1->transform().localRotation();
  g.player1ColorCheck(100);
  runner.frames(10);
  EXPECT_NE(g.CupP1->transform().localRotation(), before);
}

TEST_F(PartyMatch, TheMatchPointStarShowsOnlyWithTwoRounds) {
  store().setInt(keys::p1Rounds, 2);
  store().setInt(keys::p2Rounds, 2);
  load(2, 0);
  toFight();
  GameControl& g = gc();
  g.player1ColorCheck(85);
  EXPECT_TRUE(g.pointAnim1->getBool("FinalStar"));
  // 85 lights the star and 80 puts it out again: side 1's star is rewritten by each check, unlike
  // side 2's below.
  g.player1ColorCheck(80);
  EXPECT_FALSE(g.pointAnim1->getBool("FinalStar"));

  // Side 2's star is a trigger: it fires again only after the bar fell.
  g.player2ColorCheck(90);
  EXPECT_TRUE(g.pointAnim2->getBool("FinalStar"));
  // Clears the trigger by hand, so that a true value afterwards can only come from a new firing.
  // 95 must not fire it, because the bar has not dropped since 90; 70 and then 90 must.
  g.pointAnim2->resetTrigger("FinalStar");
  g.player2ColorCheck(95);
  EXPECT_FALSE(g.pointAnim2->getBool("FinalStar"));
  g.player2ColorCheck(70);
  g.player2ColorCheck(90);
  EXPECT_TRUE(g.pointAnim2->getBool("FinalStar"));

  g.playerRounds1 = 1;
  g.player1ColorCheck(90);
  EXPECT_FALSE(g.pointAnim1->getBool("FinalStar"));
}

TEST_F(PartyMatch, HunterBarsCountDownAndDecideAtZero) {
  store().setInt(keys::p1Rounds, 2);
  load(3, 1);
  toFight();
  GameControl& g = gc();
  EXPECT_EQ(g.sliceFill1, 100);
  EXPECT_EQ(g.targetSlice2, 1);
  EXPECT_FALSE(shown(g.CupP1));
  // Hunter bars start at 100 and hits subtract: 100 - 85 = 15. The heal below adds 20, giving 35,
  // which is enough to take the star away.
  g.pinata1(85);
  EXPECT_EQ(g.sliceFill1, 15);
  EXPECT_TRUE(g.pointAnim1->getBool("FinalStar"));  // low health shows the star
  g.HealtHunterEfect(1);
  EXPECT_EQ(g.sliceFill1, 35);
  EXPECT_FALSE(g.pointAnim1->getBool("FinalStar"));
  EXPECT_FALSE(g.inDead);
  g.HealtHunterEfect(3);  // no such side
  g.sliceFill2 = 90;
  g.targetSlice2 = 0.9f;
  g.HealtHunterEfect(2);
  EXPECT_EQ(g.sliceFill2, 110);  // no ceiling, and the fill stays put
  EXPECT_FLOAT_EQ(g.targetSlice2, 0.9f);
  runner.seconds(1);  // the hits are not chained any more
  // 110 - 200 would be -90; the bar stops at 0, and reaching 0 is what decides here.
  g.pinata2(200);
  EXPECT_EQ(g.sliceFill2, 0);
  EXPECT_EQ(g.targetSlice2, 0);
  EXPECT_TRUE(g.inDead);
}

TEST_F(PartyMatch, ThreeQuickSlicesGiveTheComboPointOnce) {
  store().setInt(keys::whatSound, 1);  // with effects off the scene silences the combo sounds
  load(2, 0);
  toFight();
  GameControl& g = gc();
  g.fruitSlice1(5);
  EXPECT_EQ(g.comboText1->text, "");
  runner.frames(3);
  g.fruitSlice1(5);
  EXPECT_EQ(g.comboText1->text, "X2 COMBO!");
  EXPECT_EQ(g.comboSound1->playCount(), 1);
  runner.frames(3);
  g.fruitSlice1(5);
  EXPECT_EQ(g.comboText1->text, "X3 COMBO!");
  EXPECT_EQ(g.comboSound2->playCount(), 1);
  // Three slices of 5 make 15, and the third adds the bonus. The fourth adds only its own 5,
  // although the counter goes on to 4.
  EXPECT_FLOAT_EQ(g.sliceFill1, 15 + g.comboPoint);
  runner.frames(3);
  g.fruitSlice1(5);
  EXPECT_FLOAT_EQ(g.sliceFill1, 20 + g.comboPoint);
  EXPECT_EQ(g.whatFruitCombo1, 4);
  EXPECT_TRUE(g.comboAnim1->isPlaying());
  // A bomb ends the chain by putting the counter back to 1, not 0.
  g.bombSlice1(-10);
  EXPECT_EQ(g.whatFruitCombo1, 1);
  runner.seconds(1);
  g.fruitSlice1(5);
  EXPECT_EQ(g.comboText1->text, "");  // the chain broke
}

TEST_F(PartyMatch, AHunterChainShowsOnTheOtherSideAndHurtsTheHitSide) {
  load(3, 0);
  toFight();
  GameControl& g = gc();
  const char* expected[] = {"", "X2 COMBO!", "X3 COMBO!", "X4 COMBO!", "X5 COMBO!"};
  for (const char* text : expected) {
    g.pinata1(5);
    EXPECT_EQ(g.comboText2->text, text);
    runner.frames(2);
  }
  EXPECT_EQ(g.comboText1->text, "");
  // Five hits of 5 take 25 off. The combo term counts three times over the five hits, where the
  // fruit chain gets its bonus once.
  EXPECT_FLOAT_EQ(g.sliceFill1, 100 - 25 + 3 * g.comboXcaple * g.comboPoint);
}

TEST_F(PartyMatch, TheFinderIgnoresDeliveriesAtOnceAndDecidesLater) {
  load(8, 0);
  toFight();
  GameControl& g = gc();
  g.shapePoint2(100);
  // A full bar raises inOver at once, which already shuts out side 1's delivery; inDead follows
  // about 2.6 s later in scaled time.
  EXPECT_TRUE(g.inOver);
  EXPECT_FALSE(g.inDead);
  g.shapePoint1(30);
  EXPECT_EQ(g.sliceFill1, 0);
  const double full = scaledNow();
  ASSERT_TRUE(runner.until([&] { return g.inDead; }, 4));
  EXPECT_NEAR(scaledNow() - full, 2.6, 0.05);
}

TEST_F(PartyMatch, AFullSniperBarReportsTheRoundDirectly) {
  load(15, 1);
  toFight();
  GameControl& g = gc();
  g.sniperPoint2(60);
  g.sniperBombPoint2(20);
  EXPECT_EQ(g.sliceFill2, 40);
  // 60 - 20 left 40, so 70 more passes 100 and the round is reported within this same call. The
  // stored round count is read only after the wait.
  g.sniperPoint2(70);
  EXPECT_TRUE(g.inDead);
  EXPECT_TRUE(g.roundReported);
  runner.seconds(2.1f);
  EXPECT_EQ(store().getInt(keys::p2Rounds), 1);
}

TEST_F(PartyMatch, TheFighterLosesTheRoundWithItsSecondLife) {
  load(14, 0);
  toFight();
  GameControl& g = gc();
  g.FighterPowerCheck1();
  EXPECT_EQ(store().getInt(keys::whatPower1), 1);
  EXPECT_TRUE(g.p1PowerAnimator->getBool("PowerDown2"));
  EXPECT_FALSE(g.roundReported);
  g.FighterPowerCheck1();
  EXPECT_TRUE(g.p1PowerAnimator->getBool("PowerDown3"));
  EXPECT_EQ(store().getInt(keys::whatPower1), 2);
  // Side 1 lost both lives, yet side 2's stored value ends at 2 as well.
  EXPECT_EQ(store().getInt(keys::whatPower2), 2);
  EXPECT_FALSE(shown(g.fighterPowerPanel));
  EXPECT_TRUE(g.roundReported);
  runner.seconds(2.1f);
  EXPECT_EQ(store().getInt(keys::p2Rounds), 1);
}

TEST_F(PartyMatch, SoccerGoalsPayOnlyForPeople) {
  struct Case {
    int inBot, scorer, coins;
  };
  for (Case c : {Case{1, 1, 10}, Case{1, 2, 0}, Case{0, 2, 10}}) {
    SCOPED_TRACE(std::to_string(c.inBot) + "/" + std::to_string(c.scorer));
    // The expected coins count from zero, so a goal paid in an earlier case must not carry over.
    store().setInt(keys::moneyPR, 0);
    load(4, c.inBot);
    toFight();
    GameControl& g = gc();
    if (c.scorer == 1)
      g.point1();
    else
      g.point2();
    EXPECT_EQ(store().getInt(keys::moneyPR), c.coins);
    EXPECT_TRUE(g.goalTextMoveAnim->getBool("Goal"));
    EXPECT_TRUE(g.goalTextScaleAnim->getBool("Goal"));
  }
}

TEST_F(PartyMatch, ACarDropShowsTheWinnersBannerAndPaysNothing) {
  store().setInt(keys::moneyPR, 0);
  load(10, 1);
  toFight();
  GameControl& g = gc();
  g.point1Drop();
  EXPECT_TRUE(shown(g.roundWinPanelCPU));
  EXPECT_TRUE(g.inDead);
  EXPECT_EQ(store().getInt(keys::moneyPR), 0);
}

TEST_F(PartyMatch, OpeningTheHammerWallsMovesThemToTheDefaultLayer) {
  load(1, 0);
  GameControl& g = gc();
  // Stops the test here if there are no walls, since the next line indexes the first one and the
  // loop would pass without checking anything.
  ASSERT_FALSE(g.walls.empty());
  EXPECT_NE(g.walls[0]->layer, 0);
  g.openWallsForHammer();
  for (auto& w : g.walls) EXPECT_EQ(w->layer, 0);
}

}  // namespace
}  // namespace pd::test
