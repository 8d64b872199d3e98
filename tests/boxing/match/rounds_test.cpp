// A knock-out in "2_GameSceneBoxing", loaded headless as the game loads it
// with the round counts the store holds: the round counted and announced,
// the coins, and either the next round's reload or the end room.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "boxing/camera_follow.h"
#include "boxing/game_control.h"
#include "boxing/health_control.h"
#include "boxing/player_controller.h"
#include "core/endroom/end_room_control.h"
#include "core/keys/store_keys.h"
#include "core/match/match_events.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/time/time.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

using namespace pd;

namespace {

// Each row runs as its own test, with a fresh engine and store. load() writes the mode and score,
// subscribes to the match events and only then loads the scene, so the controller starts from the
// row's score and no event is missed. knockOut() then fells the chosen side, and the body compares
// the events, the store and the scene with the row. A row whose match goes on ends at the reload;
// a decided one continues into the end room.
struct RoundCase {
  const char* name;
  int storedP1, storedP2;  // what the store holds as the load starts
  bool againstComputer;
  int loser;
  // The knock-out adds one round to the score the load starts from, which is 0-0 when the stored
  // one cannot stand: 7-0 with side 2 felled gives 1-0, not 8-0.
  int p1After, p2After;    // stored once the round is counted
  // True where the winner's count reaches 2: 1-0 becoming 2-0 is won, 0-1 becoming 1-1 is not.
  bool matchWon;
  int coins;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.name; }

class BoxingRounds : public ::testing::TestWithParam<RoundCase> {
 protected:
  HeadlessRunner run;
  Engine& e = run.engine();
  std::vector<RoundCounted> rounds;
  std::vector<MatchEnded> ends;
  // Declared last, so it is destroyed before the vectors its callbacks fill and before the engine.
  MatchEvents::Subscription listening;

  GameControlBoxing* load(const RoundCase& c) {
    log::setPrintLevel(log::Level::Error);
    registerScenes(e);
    SettingsStore& s = e.store();
    s.setInt(keys::inBot, c.againstComputer ? 1 : 0);
    s.setInt(keys::p1Rounds, c.storedP1);
    s.setInt(keys::p2Rounds, c.storedP2);
    s.setString(keys::JoystickLeftRightSC, "False");
    listening = e.module<MatchEvents>().subscribe({[this](const RoundCounted& r) { rounds.push_back(r); },
                                                   [this](const MatchEnded& m) { ends.push_back(m); }});
    if (!run.load(scene_names::Boxing)) return nullptr;
    GameControlBoxing* gc = nullptr;
    // The lambda looks the controller up anew on each poll. After a timeout gc can be null or a
    // controller that has not started, which is why the test asserts both.
    run.until([&] { return (gc = e.findObjectOfType<GameControlBoxing>()) && gc->isStarted; }, 3);
    return gc;
  }
  // The last blow, through the health keeper as the pipeline delivers it.
  static void knockOut(playerControllerBoxing& p) {
    HealthControlBoxing& h = *p.healthControl;
    // Health is set to exactly one normal blow's damage, so a single healthReduce(0) knocks out
    // whatever health was left.
    h.health = h.healthDamage;
    h.healthReduce(0);
  }
};

}  // namespace

TEST_P(BoxingRounds, AKnockOutCountsOneRoundForTheOtherSideAndGoesOnOrEndsTheMatch) {
  const RoundCase& c = GetParam();
  GameControlBoxing* gc = load(c);
  ASSERT_TRUE(gc && gc->isStarted);
  // The sum expected is the score before the knock-out: 1-1 won by side 2 ends 1-2, so 3 - 1 = 2
  // rounds at the start; a stored 2-1 ends 1-0, so 0.
  EXPECT_EQ(gc->playerRounds1 + gc->playerRounds2, std::max(0, c.p1After + c.p2After - 1))
      << "a stored score past a match's end, or a broken one, starts a new match";
  const int loadsBefore = e.scenes().loadCount();
  playerControllerBoxing& loser = c.loser == 1 ? *gc->player1 : *gc->side2();
  playerControllerBoxing& winner = c.loser == 1 ? *gc->side2() : *gc->player1;
  knockOut(loser);
  EXPECT_TRUE(loser.inDead);
  // A second knock-out in this load, of either side, counts nothing.
  knockOut(winner);
  knockOut(loser);
  EXPECT_FALSE(winner.inDead);
  const int winnerSide = 3 - c.loser;
  // No frame has run since the knock-outs, so the counting, the storing and the events must all be
  // done within the blow's own call.
  ASSERT_EQ(rounds.size(), 1u);
  EXPECT_EQ(rounds[0].winner, winnerSide);
  EXPECT_EQ(rounds[0].p1Rounds, c.p1After);
  EXPECT_EQ(rounds[0].p2Rounds, c.p2After);
  // The final score stays in the store after a won match; a later load that finds one starts from
  // 0-0, as the row AnEndedMatchStartsAgain shows.
  EXPECT_EQ(e.store().getInt(keys::p1Rounds), c.p1After);
  EXPECT_EQ(e.store().getInt(keys::p2Rounds), c.p2After);
  ASSERT_EQ(ends.size(), c.matchWon ? 1u : 0u);

  // The winner's poses have had their time: only what the tables pay is paid.
  run.seconds(2);
  EXPECT_EQ(e.store().getInt(keys::moneyPR), c.coins);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.75f) << "a decided round plays out slowly";
  if (!c.matchWon) {
    ASSERT_TRUE(run.until([&] { return e.scenes().loadCount() > loadsBefore; }, 4)) << "the next round loads";
    // The boxers and gc belong to the load just replaced, so nothing below may touch them.
    return;
  }
  ASSERT_TRUE(run.until([&] { return gc->EndRoom->activeInHierarchy() && !gc->inDead; }, 4));
  EXPECT_EQ(e.scenes().loadCount(), loadsBefore);
  endRoomControl& room = *gc->endRoomControl;
  EXPECT_EQ(room.inBot, c.againstComputer) << "the room knows this match's mode";
  Animation* side2 = c.againstComputer ? room.animBot.get() : room.animPl2.get();
  Animation* won = winnerSide == 1 ? room.animPl1.get() : side2;
  Animation* lost = winnerSide == 1 ? side2 : room.animPl1.get();
  EXPECT_TRUE(won->isPlaying("EndWinnerAnim"));
  EXPECT_TRUE(lost->isPlaying("EndLoserAnim"));
  // Which figure stands for side 2 depends on the mode, so it must be visible whether it won or
  // lost.
  EXPECT_TRUE(side2->gameObject().activeInHierarchy());
  ASSERT_GE(room.winnerObjects.size(), 9u);
  EXPECT_TRUE(room.winnerObjects[8]->activeSelf()) << "boxing's object";
  EXPECT_FALSE(gc->camControl->gameObject().activeInHierarchy()) << "the game camera gave way";
  EXPECT_TRUE(gc->winPartGame->activeInHierarchy());
  // At 1-1 with the computer winning, winnerSide is 2 and againstComputer is true, so
  // winPanel3D_CPU is expected.
  GameObject* banner = winnerSide == 1 ? (c.againstComputer ? gc->winPanel3D_YOU : gc->winPanel3D_1).get()
                                       : (c.againstComputer ? gc->winPanel3D_CPU : gc->winPanel3D_2).get();
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.75f) << "the room keeps the slowed time until a button loads a scene";
}

// Player 1's rounds pay in the round check; player 2's first round through
// its winner pose; the computer's never.
INSTANTIATE_TEST_SUITE_P(
    Scores, BoxingRounds,
    ::testing::Values(RoundCase{"FreshPlayerOneWinsForTwo", 0, 0, false, 2, 1, 0, false, 10},
                      RoundCase{"FreshPlayerTwoWins", 0, 0, false, 1, 0, 1, false, 10},
                      RoundCase{"FreshTheComputerWins", 0, 0, true, 1, 0, 1, false, 0},
                      RoundCase{"OneNilPlayerOneWinsTheMatchAgainstTheComputer", 1, 0, true, 2, 2, 0, true, 10},
                      RoundCase{"OneAllPlayerTwoWinsTheMatch", 1, 1, false, 1, 1, 2, true, 10},
                      RoundCase{"OneAllTheComputerWinsTheMatch", 1, 1, true, 1, 1, 2, true, 0},
                      RoundCase{"NilOnePlayerOneLevelsAgainstTheComputer", 0, 1, true, 2, 1, 1, false, 10},
                      RoundCase{"AnEndedMatchStartsAgain", 2, 1, false, 2, 1, 0, false, 10},
                      RoundCase{"ANegativeCountStartsAgain", -1, 0, false, 1, 0, 1, false, 10},
                      RoundCase{"AFarTooHighCountStartsAgain", 7, 0, true, 2, 1, 0, false, 10}),
    [](const ::testing::TestParamInfo<RoundCase>& i) { return i.param.name; });
