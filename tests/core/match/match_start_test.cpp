// Scene start: the stored game and mode set up the round; the intro starts
// the fight.
#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/endroom/end_room_control.h"
#include "core/keys/store_keys.h"
#include "core/match/intro_control.h"
#include "minigames_first/bomber/roof_bomb.h"
#include "minigames_first/bomber/tank_control.h"
#include "minigames_first/cars/car_controller.h"
#include "minigames_first/cars/soccer_bot_controller.h"
#include "minigames_second/sniper/gun_press_control.h"
#include "tests/core/match/match_fixture.h"

namespace pd::test {
namespace {

TEST_F(PartyMatch, AFirstRunWithNothingStoredSetsUpTheHammerForTwoPlayers) {
  // Loads the scene directly, because the fixture's load() would write a game and a mode and the
  // store has to be without them here.
  runner.load(scene_names::Game);
  runner.frames(1);
  GameControl& g = gc();
  EXPECT_EQ(g.whatGame, 1);
  EXPECT_FALSE(g.inBot);
  EXPECT_TRUE(g.inHammer);
  EXPECT_TRUE(shown(g.hammerGame));
  EXPECT_FALSE(shown(g.slicerGame));
  // The active triplet must be the hammer's own objects, not merely some settings; the other
  // checks on playerSettings2 depend on that.
  EXPECT_EQ(g.playerSettings1.get(), g.playerSettingsHammer1.get());
  EXPECT_EQ(g.playerSettings2.get(), g.playerSettingsHammer2.get());
  EXPECT_TRUE(g.camControl->inHammer);
  // The hammer shows stars without bars.
  EXPECT_FALSE(shown(g.barMain1));
  EXPECT_TRUE(shown(g.roundImages1Nobje));
  // Two players: both labels follow the players, side 2 reads "P2".
  EXPECT_TRUE(shown(&g.nameFollowTwoP2->gameObject()));
  EXPECT_EQ(g.nameFollowTwoP2->target.get(), g.playerSettings2->rootTransform.get());
  EXPECT_EQ(g.LightPlayer2orCpu->text, "P2");
  EXPECT_TRUE(shown(&g.playerSettings2->gameObject()));
  EXPECT_FALSE(shown(&g.playerSettingsHammerBot->gameObject()));
  EXPECT_EQ(g.roundText->text, "ROUND1");
  EXPECT_TRUE(shown(g.introPanel));
  EXPECT_EQ(store().getInt(keys::startCount), 1);
  // With -1 as the default, a 0 here proves that the start wrote the key.
  EXPECT_EQ(store().getInt(keys::BurgerFinish, -1), 0);
  EXPECT_EQ(engine().forcedCollections, 1);
}

TEST_F(PartyMatch, StoredRoundsDecideTheRoundNumberAndStars) {
  // The round number is the sum of both counters plus one, so 2 and 1 give ROUND4. A counter at 3
  // means a finished match and clears both sides. A negative one is dropped alone: -4 and 1 count
  // as 0 and 1, which gives ROUND2 and one star for side 2.
  struct Case {
    int p1, p2;
    const char* roundText;
    int stars1, stars2;
  };
  // 3 and 1 come from the end room's game select: a fresh match.
  for (Case c : {Case{0, 0, "ROUND1", 0, 0}, Case{2, 1, "ROUND4", 2, 1}, Case{3, 1, "ROUND1", 0, 0},
                 Case{-4, 1, "ROUND2", 0, 1}}) {
    SCOPED_TRACE(std::to_string(c.p1) + ":" + std::to_string(c.p2));
    store().setInt(keys::p1Rounds, c.p1);
    store().setInt(keys::p2Rounds, c.p2);
    load(2, 0);
    GameControl& g = gc();
    EXPECT_EQ(g.roundText->text, c.roundText);
    for (int i = 0; i < 3; ++i) {
      // Stars fill from index 0, so two wins light 0 and 1 and leave 2 dark.
      EXPECT_EQ(shown(g.roundImages1[i]), i < c.stars1);
      EXPECT_EQ(shown(g.roundImages1N[i]), i < c.stars1);
      EXPECT_EQ(shown(g.roundImages2[i]), i < c.stars2);
    }
    // The stale result must also leave the store, or the next load would find the finished match
    // again.
    if (c.p1 == 3) {
      EXPECT_EQ(store().getInt(keys::p1Rounds, -1), 0);
      EXPECT_EQ(store().getInt(keys::p2Rounds, -1), 0);
    }
  }
}

TEST_F(PartyMatch, OnePlayerModeWiresTheComputerAsSideTwo) {
  load(4, 1);  // car soccer
  GameControl& g = gc();
  EXPECT_TRUE(g.inBot);
  EXPECT_TRUE(g.camControl->inBot);
  EXPECT_TRUE(g.endRoomControl->inBot);
  // The second player's object stays assigned but hidden, and the computer's settings object
  // stands in for it; the name label further down follows the computer's root as well.
  EXPECT_FALSE(shown(&g.playerSettings2->gameObject()));
  EXPECT_TRUE(shown(&g.botPlayerSettings->gameObject()));
  EXPECT_TRUE(g.playerSettingsPolice->carController->inBot);
  EXPECT_FALSE(shown(&g.playerSettings2->carController->gameObject()));
  EXPECT_TRUE(shown(&g.soccerBot->gameObject()));
  EXPECT_EQ(g.nameFollowOneP2->target.get(), g.botPlayerSettings->rootTransform.get());
  EXPECT_EQ(g.LightPlayer2orCpu->text, "CPU");
  EXPECT_EQ(g.EndGamePlayer2orCpu->text, "CPU");
  EXPECT_TRUE(shown(g.tutorPanelFor1p));
  EXPECT_FALSE(shown(g.tutorPanel2));
}

TEST_F(PartyMatch, SecondSceneGamesSwitchCamerasAndPanels) {
  load(15, 1);  // sniper
  GameControl& g = gc();
  EXPECT_TRUE(g.inSniper);
  // The active rig is swapped for the sniper's and then left disabled, since this camera stays
  // where it is instead of following players.
  EXPECT_EQ(g.camControl.get(), g.camControlSniper.get());
  EXPECT_TRUE(shown(g.SniperCamera));
  EXPECT_FALSE(shown(g.MainCamera));
  EXPECT_FALSE(g.camControl->enabled());
  // The side 2 slot now points at the computer's gun control, and the target markers switch in the
  // same way.
  EXPECT_EQ(g.gunPressControl2.get(), g.gunPressControlBot.get());
  EXPECT_FALSE(shown(g.sniperTargetFollow2));
  EXPECT_TRUE(shown(g.sniperTargetFollowBot));
  EXPECT_FALSE(shown(g.fighterPowerPanel));
  EXPECT_TRUE(shown(g.tutorSniperPanel1Ekstra));
  EXPECT_FALSE(shown(g.tutorSniperPanel2));
  EXPECT_NEAR(g.nameChildOneP1->localEulerAngles().y, 270, 0.01);
}

TEST_F(PartyMatch, FighterLivesComeFromTheStoreAndBadValuesReadAsTwo) {
  // Pairs of stored value and expected lives. 1 and 2 are taken as they are, while 0 and 7 lie
  // outside that range and read as 2.
  for (auto [stored, iconsLeft] : {std::pair{1, 1}, {2, 2}, {0, 2}, {7, 2}}) {
    SCOPED_TRACE(stored);
    store().setInt(keys::whatPower1, stored);
    load(14, 0);
    GameControl& g = gc();
    EXPECT_EQ(g.whatPower1, iconsLeft);
    // The second icon needs both lives, while the first stays on in every case because the lowest
    // accepted value is 1.
    EXPECT_EQ(shown(g.p1Powers[1]), iconsLeft == 2);
    EXPECT_TRUE(shown(g.p1Powers[0]));
    EXPECT_EQ(g.camControl.get(), g.camControlRoof.get());
  }
}

TEST_F(PartyMatch, TheIntroStartsTheFightAndThePanelsFollow) {
  store().setInt(keys::whatSound, 1);
  load(6, 1);  // bomber against the computer
  GameControl& g = gc();
  // Fetched while the intro is at its start, so that the click count can be read one second later.
  AudioSource* click = engine().findObjectOfType<introControl>()->clickSound.get();
  EXPECT_TRUE(g.roofBomb->inBot);
  EXPECT_TRUE(shown(g.bombTimePanel));
  EXPECT_TRUE(shown(g.tutorPanelForBomber1p));
  EXPECT_FALSE(shown(g.tutorBombPanel2));
  runner.seconds(1);
  EXPECT_EQ(click->playCount(), 1);
  EXPECT_FALSE(g.isStarted);
  toFight();
  // Taken on return from toFight, which stops as soon as isStarted is set, so the checks below see
  // what the start itself switched on. The two later steps are timed from here in scaled seconds.
  const double started = scaledNow();
  EXPECT_TRUE(g.camControl->isStarted);
  EXPECT_EQ(g.gongSound->playCount(), 1);
  EXPECT_TRUE(g.playerSettingsBomber1->tankControl->inBot);
  EXPECT_TRUE(g.botTankControl->isBot);
  EXPECT_FALSE(shown(g.gamePanel));
  // The tutorial panel slides away two seconds into the fight, and the game panel appears one
  // second after that. Until then there is no game panel, and Escape does nothing.
  ASSERT_TRUE(runner.until([&] { return g.tutorPanelAnim->isPlaying("gamePanelDown"); }, 3));
  EXPECT_NEAR(scaledNow() - started, 2, 0.05);
  ASSERT_TRUE(runner.until([&] { return shown(g.gamePanel); }, 3));
  EXPECT_NEAR(scaledNow() - started, 3, 0.05);
}

}  // namespace
}  // namespace pd::test
