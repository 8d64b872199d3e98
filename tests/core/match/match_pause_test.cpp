// Pause, resume, Escape and the buttons that leave the match, with and
// without an interstitial advert in the way.
#include "core/keys/store_keys.h"
#include "platform/ads/ads.h"
#include "tests/core/match/match_fixture.h"

namespace pd::test {
namespace {

TEST_F(PartyMatch, EscapeDoesNothingBeforeTheGamePanelShows) {
  load(2, 0);
  escape();  // intro
  EXPECT_FALSE(gc().isPaused);
  toFight();
  runner.seconds(1);
  escape();  // the first 3 s of play
  EXPECT_FALSE(gc().isPaused);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(PartyMatch, EscapePausesAndResumesWhenNoInterstitialIsReady) {
  load(5, 0);  // catcher: its background sound follows the pause
  store().setInt(keys::whatSound, 1);
  toGamePanel();
  GameControl& g = gc();
  escape();
  EXPECT_TRUE(g.isPaused);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(shown(g.pausePanel));
  EXPECT_FALSE(shown(g.gamePanel));
  EXPECT_FALSE(shown(g.coinpanel));
  EXPECT_EQ(AudioListener::volume(), 0);
  EXPECT_TRUE(g.music->mute);
  EXPECT_EQ(g.chikenBackGroudnSOund->volume, 0);
  runner.seconds(2);  // frozen: nothing comes back on its own
  EXPECT_FALSE(shown(g.gamePanel));

  escape();
  EXPECT_FALSE(g.isPaused);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(shown(g.pausePanel));
  EXPECT_EQ(AudioListener::volume(), 1);
  EXPECT_FALSE(g.music->mute);
  EXPECT_EQ(g.chikenBackGroudnSOund->volume, 0.5f);
  // The clock is read after escape() has run its two frames, so the measured second can come out
  // slightly short; the tolerance covers that.
  const double resumed = scaledNow();
  ASSERT_TRUE(runner.until([&] { return shown(g.gamePanel); }, 2));
  EXPECT_NEAR(scaledNow() - resumed, 1, 0.05);
}

TEST_F(PartyMatch, ResumeWithAnInterstitialWaitsForTheGoButton) {
  load(2, 1);
  toGamePanel();
  GameControl& g = gc();
  g.pauseFight();
  // The advert is loaded during the pause so that it is ready when resumeFight asks. The resume
  // then clears isPaused at once but leaves time stopped until goButton.
  interstitialLoaded(true);
  g.resumeFight();
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(g.isPaused);
  runner.seconds(3);
  EXPECT_FALSE(shown(g.gamePanel));
  EXPECT_FALSE(shown(g.goPanel)) << "the advert is still up";
  // The advert closes: the broker shows the go panel, and play waits for it.
  ads::finish(ads::AdKind::Interstitial, false);
  runner.frames(1);
  EXPECT_TRUE(shown(g.goPanel));
  runner.seconds(1);
  EXPECT_EQ(Time::timeScale(), 0);
  g.goButton();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(shown(g.goPanel));
  ASSERT_TRUE(runner.until([&] { return shown(g.gamePanel); }, 1.2f));
}

TEST_F(PartyMatch, EscapeAndPauseAreIgnoredWhileTheRoundIsDecided) {
  load(2, 0);
  toGamePanel();
  GameControl& g = gc();
  // Decides the round through the slicer's own scoring call; 100 is enough to set inDead within
  // the call, without a frame in between.
  g.fruitSlice1(100);
  ASSERT_TRUE(g.inDead);
  escape();
  g.pauseFight();
  EXPECT_FALSE(g.isPaused);
  EXPECT_FALSE(shown(g.pausePanel));
  EXPECT_GT(Time::timeScale(), 0);
}

TEST_F(PartyMatch, RematchFromPauseReloadsWithFreshCounters) {
  for (bool advert : {false, true}) {
    SCOPED_TRACE(advert ? "interstitial" : "no interstitial");
    // Both passes share one store, and the first leaves it cleared, so the used values are written
    // again before each load. Every one differs from what the rematch must leave behind.
    store().setInt(keys::p1Rounds, 2);
    store().setInt(keys::p2Rounds, 1);
    store().setInt(keys::whatPlay, 3);
    store().setInt(keys::whatPower1, 1);
    load(2, 0);
    toGamePanel();
    GameControl& g = gc();
    g.pauseFight();
    interstitialLoaded(advert);
    const int before = loads();
    g.FightAgain();
    // The default of -1 tells a stored 0 from a key that is absent.
    EXPECT_EQ(store().getInt(keys::p1Rounds, -1), 0);
    EXPECT_EQ(store().getInt(keys::p2Rounds, -1), 0);
    EXPECT_EQ(store().getInt(keys::whatPlay, -1), 0);
    EXPECT_EQ(store().getInt(keys::whatPower1), 2);
    EXPECT_EQ(store().getInt(keys::FirstGun, -1), 0);
    EXPECT_TRUE(g.loadingAnim->getBool("loadUp"));
    EXPECT_EQ(Time::timeScale(), advert ? 0 : 1);
    if (advert) {
      runner.seconds(3);  // the delayed reload waits for the advert
      EXPECT_EQ(loads(), before);
      ads::finish(ads::AdKind::Interstitial, true);
      runner.frames(1);
      EXPECT_TRUE(shown(g.goPanel));
      g.goButton();
    }
    // The delay counts from the rematch call or, with an advert, from goButton. Either way the
    // reload comes one real second later.
    const double asked = realNow();
    ASSERT_TRUE(waitLoad(before, 2));
    EXPECT_NEAR(realNow() - asked, 1, 0.05);
    EXPECT_EQ(engine().scenes().activeScene().name, scene_names::Game);
    runner.frames(1);
    // The controller was rebuilt by the load, so it is looked up again; counters of 0 and 0 make
    // this the first round.
    EXPECT_EQ(gc().roundText->text, "ROUND1");
  }
}

TEST_F(PartyMatch, MenuGoesBackToTheMenuScene) {
  load(13, 0);
  toGamePanel();
  GameControl& g = gc();
  g.pauseFight();
  const int before = loads();
  // Menu lifts the pause itself: time runs and the panel is hidden before the scene changes, so
  // the menu does not start frozen.
  g.Menu();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(shown(g.pausePanel));
  EXPECT_TRUE(g.musicAnimator->getBool("down"));
  ASSERT_TRUE(waitLoad(before, 2));
  EXPECT_EQ(engine().scenes().activeScene().name, scene_names::Menu);
}

}  // namespace
}  // namespace pd::test
