// The computer boxer's brain, profile and drive on real boxers in the
// ring: the decision by distance, the guard after blows, the low-energy
// retreat, the corner jump, the pushes and the difficulty table.
#include <gtest/gtest.h>

#include "boxing/bot_controller.h"
#include "boxing/bot_profile.h"
#include "boxing/game_control.h"
#include "boxing/player_controller.h"
#include "platform/time/time.h"
#include "tests/boxing/boxing_field.h"

using namespace pd;

namespace {

// Drives the computer boxer's decisions by writing its fields directly and reading back its state
// flags. The fixture spawns a boxer on side 1 and a started bot on side 2, then pins the distance
// limit and the pauses to known numbers. A test sets a distance or calls a brain method, lets
// frames or seconds pass, and checks the punch, move and guard flags. The profile table at the end
// needs no ring: it builds bare components on its own runner and checks only which numbers get
// copied.
class Brain : public test::BoxingField {
 protected:
  playerControllerBoxing* bot = nullptr;
  BotControllerBoxing* brain = nullptr;
  BotProfileBoxing* profile = nullptr;

  void SetUp() override {
    BoxingField::SetUp();
    spawn(1, -1.6f);
    bot = spawnStarted(2, 1.6f, true);
    brain = bot->botcontroller.get();
    profile = brain->botProfile.get();
    // The limit of 1 lies between the 0.5 of close() and the 4 of far(), so each helper puts the
    // bot clearly on one side of it.
    brain->minDistance = 1;
    // Equal ends leave a random pause only one possible value. The normal 0.7 s and the guard's
    // 0.2 s differ, so a test can tell which pair is in use.
    profile->punchTimeMin1 = profile->punchTimeMax1 = 0.7f;
    profile->smartPunchTimeMin = profile->smartPunchTimeMax = 0.2f;
  }
  void close() { brain->whatDistance = 0.5f; }
  void far() { brain->whatDistance = 4; }
};

TEST_F(Brain, ClosePunchesWithTheLeftArmAndFarPushesForward) {
  far();
  run.frames(2);
  EXPECT_TRUE(brain->forwardMove);
  EXPECT_FALSE(brain->checkPunch);
  close();
  run.frames(2);
  EXPECT_TRUE(brain->checkPunch);
  EXPECT_FALSE(brain->forwardMove);
  EXPECT_EQ(bot->randomArmint, 1) << "every computer punch is a left";
  EXPECT_TRUE(gc->inPunch2) << "the punch drains side 2's stamina";
  // Moving away again shows that the decision also switches back, not just that the first choice
  // was right.
  far();
  run.frames(2);
  EXPECT_FALSE(brain->checkPunch);
  EXPECT_TRUE(brain->forwardMove);
}

// A guard needs more than two blows taken, and only starts from the reset
// of the super state (takePunch), never while a backward loop runs.
TEST_F(Brain, TakingMoreThanTwoBlowsGuardsUnlessABackwardLoopRuns) {
  // Two blows sit just under the threshold and three just over it. Five would be enough, but the
  // running backward loop has to win.
  struct Case {
    int blows;
    bool backing;
    bool guard;
  } cases[] = {{2, false, false}, {3, false, true}, {5, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.blows << " blows, backing " << c.backing);
    // Clears the guard and the low-energy state left by the row before, so that each row starts
    // from neither.
    brain->outGuard();
    brain->normalEnergy();
    if (c.backing) brain->lowEnergy();
    // lowEnergy() is used only to get a backward loop going. With its flag cleared again, the loop
    // itself is what must hold back the guard.
    brain->inLowEnergy = false;
    brain->hitTakeCount = c.blows;
    brain->takePunch();
    EXPECT_EQ(brain->inGuard, c.guard);
    if (c.guard) {
      EXPECT_TRUE(brain->backwardMove);
      EXPECT_FALSE(brain->checkPunch);
      EXPECT_FLOAT_EQ(brain->punchTimeMin, profile->smartPunchTimeMin);
    }
  }
}

TEST_F(Brain, AGuardEndsAfterTwoAndAHalfSecondsAtTheLevelOnePause) {
  // Level 3 is chosen without handing out its numbers, so the 0.7 s expected at the end can only
  // be matched by the level 1 pair the fixture set.
  profile->whatint = 3;
  brain->hitTakeCount = 3;
  brain->takePunch();
  // The checks at 2.4 s and 2.6 s bracket the 2.5 s end of the guard by 0.1 s on each side.
  run.seconds(2.4f);
  EXPECT_TRUE(brain->inGuard);
  run.seconds(0.2f);
  EXPECT_FALSE(brain->inGuard);
  EXPECT_FALSE(brain->backwardMove);
  EXPECT_FLOAT_EQ(brain->punchTimeMin, profile->punchTimeMin1) << "back to level 1's pause, whatever the level";
}

TEST_F(Brain, LowEnergyRetreatsWithoutDecidingUntilTheStaminaRecovers) {
  // Starting close gives lowEnergy() a running punch decision to stop. The distance then stays at
  // 0.5, so the missing punches cannot be put down to range.
  close();
  run.frames(2);
  brain->lowEnergy();
  EXPECT_TRUE(brain->backwardMove);
  EXPECT_FALSE(brain->checkPunch);
  run.seconds(1);
  EXPECT_FALSE(brain->checkPunch) << "close, but low on energy: no punches";
  EXPECT_TRUE(brain->backwardMove);
  brain->normalEnergy();
  EXPECT_FALSE(brain->backwardMove);
  // Nothing moves the distance helper again: once the energy is normal, the same 0.5 must bring
  // the punches back within two frames.
  run.frames(2);
  EXPECT_TRUE(brain->checkPunch);
}

TEST_F(Brain, InACornerTheBackwardLoopJumpsBeforeItPushes) {
  // The corner is set before the loop starts, so that its very first step already sees it.
  brain->onCorner = true;
  brain->lowEnergy();
  bool pushed = false;
  ASSERT_TRUE(run.until([&] {
    // Latches the backward push state at each check, since it could come and go before the boxer
    // leaves the floor and a single look at the end would miss it.
    pushed = pushed || bot->torqStateint == 2;
    return test::airborne(*bot);
  }, 1));
  EXPECT_FALSE(pushed) << "pushed back into the corner before jumping out";
}

TEST_F(Brain, FinishFightStopsEveryLoop) {
  close();
  run.frames(2);
  brain->finishFight();
  // Two seconds is more than twice the 0.7 s pause, long enough for a loop that survived to strike
  // again.
  run.seconds(2);
  EXPECT_FALSE(brain->isStarted);
  EXPECT_FALSE(brain->checkPunch);
  EXPECT_FALSE(bot->inPunch);
}

// Five forward pushes in six end in a jump (seeded, so the count is fixed
// for the stream; a broken draw gives none or all).
TEST_F(Brain, ForwardPushesEndInAJumpFiveTimesInSix) {
  // With the brain stopped, the pushes come only from the torqControl() calls below.
  brain->finishFight();
  bot->torqWaitMin = bot->torqWaitMax = 0.1f;
  int jumps = 0;
  const int pushes = 60;
  for (int i = 0; i < pushes; ++i) {
    bot->torqControl(1);
    ASSERT_TRUE(run.until([&] { return bot->torqStateint == 3; }, 1));
    jumps += bot->whatJump != 0;
    // Without this, the 3 left by the finished push could satisfy the next wait at once and the
    // same draw would be counted twice.
    bot->torqStateint = 0;
  }
  // Five sixths of 60 is 50. The band leaves room for chance, yet rejects both 0 and 60.
  EXPECT_GE(jumps, 40);
  EXPECT_LE(jumps, 58);
}

TEST_F(Brain, PushesKeepTheirRealTimeLengthInSlowedTime) {
  brain->finishFight();
  bot->torqWaitMin = bot->torqWaitMax = 0.4f;
  // If the waits ran on scaled time, the 0.6 s would take 0.6 / 0.75 = 0.8 s of real time, far
  // outside the two-frame tolerance.
  Time::setTimeScale(0.75f);
  const float from = Time::unscaledTime();
  bot->torqControl(1);
  ASSERT_TRUE(run.until([&] { return bot->torqStateint == 3; }, 2));
  EXPECT_NEAR(Time::unscaledTime() - from, 0.6f, 2.0f / 60) << "0.2 s start and a 0.4 s push, real time";
}

TEST_F(Brain, WithoutAProfileTheBrainStaysIdle) {
  brain->botProfile = nullptr;
  // At this distance a bot with a profile punches within two frames, so a full idle second shows
  // that the profile is what is lacking.
  close();
  run.seconds(1);
  EXPECT_FALSE(brain->checkPunch);
  EXPECT_FALSE(brain->forwardMove);
}

// The difficulty table: each level hands out its own pairs; level 1 also
// the push length; any other level keeps the scene's timing.
TEST(BotProfile, EachLevelHandsOutItsPairs) {
  HeadlessRunner run;
  Engine& e = run.engine();
  log::setPrintLevel(log::Level::Error);
  struct Case {
    // 7 matches no level, so its row expects the starting values to survive.
    int whatint;
    float hold, punch, torq;  // min of each pair; max is min + 0.05
    bool pushLength;
  } cases[] = {{1, 0.11f, 0.61f, 0.81f, true}, {2, 0.12f, 0.62f, 0.82f, false},
               {3, 0.13f, 0.63f, 0.83f, false}, {7, 9, 9, 9, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.whatint);
    GameObject* g = e.createObject("bot");
    playerControllerBoxing& fighter = *g->addComponent<playerControllerBoxing>();
    BotControllerBoxing& brain = *g->addComponent<BotControllerBoxing>();
    BotProfileBoxing& p = *g->addComponent<BotProfileBoxing>();
    p.playerController = &fighter;
    p.botController = &brain;
    // 9 occurs nowhere in the profile's numbers, so a field that still reads 9 has not been
    // written.
    fighter.botPunchHoldMin = brain.punchTimeMin = brain.torqTimeMin = fighter.torqWaitMin = 9;
    float* pairs[3][6] = {{&p.punchHoldMin1, &p.punchHoldMax1, &p.punchTimeMin1, &p.punchTimeMax1, &p.torqTimeMin1, &p.torqTimeMax1},
                          {&p.punchHoldMin2, &p.punchHoldMax2, &p.punchTimeMin2, &p.punchTimeMax2, &p.torqTimeMin2, &p.torqTimeMax2},
                          {&p.punchHoldMin3, &p.punchHoldMax3, &p.punchTimeMin3, &p.punchTimeMax3, &p.torqTimeMin3, &p.torqTimeMax3}};
    for (int level = 0; level < 3; ++level) {
      // Every level and kind gets its own number, so a mixed-up pair shows. Index 1, for example,
      // gives 0.12, 0.62 and 0.82, the row for level 2.
      const float base[3] = {0.11f + 0.01f * level, 0.61f + 0.01f * level, 0.81f + 0.01f * level};
      for (int k = 0; k < 3; ++k) {
        *pairs[level][2 * k] = base[k];
        *pairs[level][2 * k + 1] = base[k] + 0.05f;
      }
    }
    p.torqWaitMin = 0.3f, p.torqWaitMax = 0.35f;
    p.whatint = c.whatint;
    p.setNewProfile();
    EXPECT_FLOAT_EQ(fighter.botPunchHoldMin, c.hold);
    EXPECT_FLOAT_EQ(brain.punchTimeMin, c.punch);
    EXPECT_FLOAT_EQ(brain.torqTimeMin, c.torq);
    // The maximums were given no starting value, so the row for level 7 has nothing to compare
    // them with.
    if (c.whatint <= 3) {
      EXPECT_FLOAT_EQ(fighter.botPunchHoldMax, c.hold + 0.05f);
      EXPECT_FLOAT_EQ(brain.punchTimeMax, c.punch + 0.05f);
      EXPECT_FLOAT_EQ(brain.torqTimeMax, c.torq + 0.05f);
    }
    EXPECT_FLOAT_EQ(fighter.torqWaitMin, c.pushLength ? 0.3f : 9);
  }
}

}  // namespace
