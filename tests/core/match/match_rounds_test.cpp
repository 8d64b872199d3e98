// Decided rounds: voices, counters, banners, coins, the next round and the
// end room.
#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "platform/render/camera.h"
#include "tests/core/match/match_fixture.h"

namespace pd::test {
namespace {

TEST_F(PartyMatch, PlayerOneWinsAVoicedRoundAndTheSceneReloads) {
  store().setInt(keys::whatSound, 1);
  store().setInt(keys::moneyPR, 40);
  load(2, 0);  // slicer, two players
  toGamePanel();
  GameControl& g = gc();
  // Set after the load and before the report, since the costume picks the voice: with 2 the
  // robot's sound plays and the ordinary winner sound stays silent.
  g.WhoKostumOkP1 = 2;  // the robot costume
  // Two clocks are in use. The round is counted two scaled seconds after the report, while the
  // reload is timed in real seconds from that count.
  const double reported = scaledNow();
  g.player1PointCheck();
  EXPECT_EQ(store().getInt(keys::PlayerWhoSoundHit), 1);
  EXPECT_TRUE(g.StopGameNewGames);
  EXPECT_EQ(g.winnerSoundRobo->playCount(), 1);
  EXPECT_EQ(g.winnerSound->playCount(), 0);

  ASSERT_TRUE(runner.until([&] { return shown(g.roundWinPanel1); }, 3));
  EXPECT_NEAR(scaledNow() - reported, 2, 0.05);
  const double checked = scaledNow();
  const double checkedReal = realNow();
  EXPECT_EQ(store().getInt(keys::whatPlay), 1);
  // A won round pays 10 coins on top of the 40 stored before the load.
  EXPECT_EQ(store().getInt(keys::moneyPR), 50);
  EXPECT_EQ(store().getInt(keys::p1Rounds), 1);
  EXPECT_EQ(g.playerRounds1, 1);
  EXPECT_TRUE(shown(g.roundImages1[0]));
  EXPECT_EQ(g.roundWinSound->playCount(), 1);
  EXPECT_EQ(g.moneySoundCollect->oneShots().size(), 1u);
  EXPECT_TRUE(g.pointAnim1->getBool("Goal1"));
  EXPECT_FALSE(shown(g.roundWinPanelYou));

  ASSERT_TRUE(runner.until([&] { return g.PanelSound->playCount() > 0; }, 2));
  EXPECT_NEAR(scaledNow() - checked, 0.85, 0.05);

  // The next round: 3 s of real time, then the same scene again.
  const int before = loads();
  ASSERT_TRUE(waitLoad(before, 4));
  EXPECT_NEAR(realNow() - checkedReal, 3, 0.05);
  EXPECT_EQ(engine().scenes().activeScene().name, scene_names::Game);
  runner.frames(1);
  // The reference g belongs to the scene that was replaced, so the new controller is fetched. One
  // win and none make round 2.
  EXPECT_EQ(gc().roundText->text, "ROUND2");
  EXPECT_TRUE(shown(gc().roundImages1[0]));
  EXPECT_FALSE(gc().inDead);
  EXPECT_FALSE(gc().roundReported);
}

TEST_F(PartyMatch, RoundBannersAndCoinsByWinnerModeAndGame) {
  struct Case {
    int game, inBot, winner;
    const char* banner;
    int coins;
  };
  // Turns a banner name from the table into the controller's panel. An unknown name would fall
  // through to the knock-out panel, but the loop below passes just the six names handled here.
  auto bannerOf = [](GameControl& g, const std::string& name) -> Ref<GameObject>& {
    if (name == "You") return g.roundWinPanelYou;
    if (name == "CPU") return g.roundWinPanelCPU;
    if (name == "1") return g.roundWinPanel1;
    if (name == "2") return g.roundWinPanel2;
    if (name == "Blue") return g.roundWinPanelBlue;
    if (name == "Red") return g.roundWinPanelRed;
    return g.KO_Panel;
  };
  // A banner of "none" equals no name in the check loop, so all six panels must stay hidden. Coins
  // go to a human winner: in game 6 the red side earns 10 with two players and 0 when the computer
  // plays it. Games 4 and 10 expect neither banner nor coins here.
  for (Case c : {Case{2, 1, 1, "You", 10}, Case{2, 1, 2, "CPU", 0}, Case{2, 0, 2, "2", 10}, Case{6, 1, 1, "Blue", 10},
                 Case{6, 1, 2, "Red", 0}, Case{6, 0, 2, "Red", 10}, Case{4, 0, 1, "none", 0}, Case{10, 1, 1, "none", 0},
                 Case{1, 1, 2, "CPU", 0}}) {
    SCOPED_TRACE("game " + std::to_string(c.game) + " inBot " + std::to_string(c.inBot) + " winner " +
                 std::to_string(c.winner));
    // The cases share one store, so coins and wins are cleared; otherwise earlier wins would add
    // up to a finished match.
    store().setInt(keys::moneyPR, 0);
    store().setInt(keys::p1Rounds, 0);
    store().setInt(keys::p2Rounds, 0);
    load(c.game, c.inBot);
    toFight();
    GameControl& g = gc();
    if (c.winner == 1)
      g.player1PointCheck();
    else
      g.player2PointCheck();
    // Just past the two seconds after which a round is counted, and well before the reload three
    // seconds later, so g is still the live controller.
    runner.seconds(2.1f);
    EXPECT_EQ(store().getInt(keys::moneyPR), c.coins);
    EXPECT_EQ(store().getInt(c.winner == 1 ? keys::p1Rounds : keys::p2Rounds), 1);
    for (const char* name : {"You", "CPU", "1", "2", "Blue", "Red"}) {
      EXPECT_EQ(shown(bannerOf(g, name)), std::string(name) == c.banner) << name;
    }
  }
}

TEST_F(PartyMatch, AHammerRoundPlaysTheLosersVoiceAndTheKnockOutPanel) {
  store().setInt(keys::whatSound, 1);
  load(1, 0);
  toFight();
  GameControl& g = gc();
  g.WhoKostumOkP2 = 3;  // the loser wears the dino
  const double reported = scaledNow();
  g.player1PointCheck();
  // The hammer voices the loser, so player 1's win stores 2, where the slicer stores the winner's
  // 1.
  EXPECT_EQ(store().getInt(keys::PlayerWhoSoundHit), 2);
  // Accepts whichever of the dino sounds starts, as the test does not fix which one is chosen.
  auto dinoPlays = [&] {
    for (auto& s : g.overSoundsDino)
      if (s->playCount() > 0) return true;
    return false;
  };
  ASSERT_TRUE(runner.until(dinoPlays, 1));
  EXPECT_NEAR(scaledNow() - reported, 0.1, 0.03);
  EXPECT_FALSE(g.StopGameNewGames);
  ASSERT_TRUE(runner.until([&] { return shown(g.KO_Panel); }, 3));
  ASSERT_TRUE(runner.until([&] { return !g.moneySound->oneShots().empty(); }, 2));
  const double coinSound = scaledNow();
  ASSERT_TRUE(runner.until([&] { return g.PanelSound->playCount() > 0; }, 1));
  EXPECT_NEAR(scaledNow() - coinSound, 0.07, 0.03);
}

TEST_F(PartyMatch, ASecondReportInTheSameLoadIsIgnored) {
  store().setInt(keys::moneyPR, 0);
  load(3, 0);
  toFight();
  GameControl& g = gc();
  g.player1PointCheck();
  g.player2PointCheck();
  g.player1PointCheck();
  // The first report is counted after two seconds, so by now a second or third one would have
  // shown in the counters or paid another 10 coins.
  runner.seconds(2.5f);
  EXPECT_EQ(store().getInt(keys::p1Rounds), 1);
  EXPECT_EQ(store().getInt(keys::p2Rounds), 0);
  EXPECT_EQ(store().getInt(keys::moneyPR), 10);
  EXPECT_EQ(store().getInt(keys::whatPlay), 1);
}

TEST_F(PartyMatch, SecondSceneRoundsMarkTheRestaurantFinished) {
  load(15, 0);
  toFight();
  GameControl& g = gc();
  ASSERT_TRUE(shown(g.sniperBulletPanel));
  g.player2PointCheck();
  // No frame runs between the report and these two checks, so both changes must happen inside
  // player2PointCheck itself.
  EXPECT_EQ(store().getInt(keys::BurgerFinish), 1);
  EXPECT_FALSE(shown(g.sniperBulletPanel));
  const int before = loads();
  // Two seconds to the count and three more to the reload make five, which leaves a second to
  // spare.
  ASSERT_TRUE(waitLoad(before, 6));
  EXPECT_EQ(engine().scenes().activeScene().name, scene_names::Game2);
}

TEST_F(PartyMatch, TheThirdWinOpensTheEndRoomOnTheRealTimeSchedule) {
  for (int inBot : {0, 1}) {
    SCOPED_TRACE(inBot);
    // Player 1 is one win short, so a single report brings the counter to 3 and ends the match.
    store().setInt(keys::p1Rounds, 2);
    store().setInt(keys::p2Rounds, 1);
    store().setInt(keys::FirstGun, 1);
    load(14, inBot);  // fighter: the main camera comes back
    toFight();
    GameControl& g = gc();
    g.player1PointCheck();
    ASSERT_TRUE(runner.until([&] { return store().getInt(keys::p1Rounds) == 3; }, 4));
    // The starting point of the schedule, in real time: the end room opens 3.8 seconds after the
    // count and inDead clears at 4.8. The banner then follows two scaled seconds later.
    const double checked = realNow();
    EXPECT_TRUE(g.pointAnim1->getBool("Goal2"));
    // Compared again at the end. An undecided match would have reloaded three seconds after the
    // count, before the end room opens.
    const int before = loads();
    ASSERT_TRUE(runner.until([&] { return shown(g.EndRoom); }, 5));
    EXPECT_NEAR(realNow() - checked, 3.8, 0.05);
    // The main camera is shown again and gives way to the end room's own.
    EXPECT_FALSE(shown(g.RoofFighterCamera));
    EXPECT_FALSE(shown(g.MainCamera));
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->transform().parent(), &g.EndRoom->transform());
    EXPECT_TRUE(shown(g.winPartGame));
    EXPECT_FALSE(shown(g.fighterGame));
    EXPECT_FALSE(shown(g.ControlUI));
    // The key held 1 before the load, so this 0 was written by player 1's match win.
    EXPECT_EQ(store().getInt(keys::FirstGun, -1), 0);
    EXPECT_TRUE(g.inDead);
    ASSERT_TRUE(runner.until([&] { return !g.inDead; }, 2));
    EXPECT_NEAR(realNow() - checked, 4.8, 0.05);
    EXPECT_FALSE(shown(g.introPanel));
    EXPECT_TRUE(g.loadingAnim->getBool("loadDown"));
    // The mode picks the banner for the same winner: YOU against the computer, 1 with two players.
    const Ref<GameObject>& banner = inBot ? g.winPanel3D_YOU : g.winPanel3D_1;
    const double cleared = scaledNow();
    ASSERT_TRUE(runner.until([&] { return shown(banner); }, 4));
    EXPECT_NEAR(scaledNow() - cleared, 2, 0.05);
    EXPECT_EQ(loads(), before);  // the match ends in this scene
  }
}

TEST_F(PartyMatch, TheComputersThirdWinShowsItsBanner) {
  store().setInt(keys::p1Rounds, 1);
  store().setInt(keys::p2Rounds, 2);
  store().setInt(keys::FirstGun, 1);
  load(8, 1);
  toFight();
  GameControl& g = gc();
  g.player2PointCheck();
  // By the schedule of the previous test the banner is due after about 2 + 4.8 + 2 = 8.8 seconds,
  // so the limit of 10 leaves little slack.
  ASSERT_TRUE(runner.until([&] { return shown(g.winPanel3D_CPU); }, 10));
  EXPECT_EQ(store().getInt(keys::FirstGun), 1);  // only player 1's win resets it
  EXPECT_FALSE(shown(g.winPanel3D_1));
}

}  // namespace
}  // namespace pd::test
