// The computer's capsule: its wait, its hold (shorter unless player 1
// clings higher) and its quicker answer once player 1 begins to aim.
#include <string>

#include "minigames_second/fighter/fighter_bot_controller.h"
#include "platform/anim/animator.h"
#include "tests/minigames_second/fighter/fighter_round.h"

namespace pd::testing {
namespace {

class Bot : public FighterRound {
 protected:
  FighterBotController* bot = nullptr;
  static constexpr float kWait = 1.2f, kPress = 0.5f, kSudden = 0.2f;

  void SetUp() override { ready(); }
  // A fresh round whose computer waits and holds exactly the times above.
  void ready() {
    ASSERT_TRUE(begin(/*againstComputer=*/true));
    bot = referee->fighterBotController.get();
    ASSERT_NE(bot, nullptr);
    ASSERT_EQ(two, referee->fighterCapsuleBot.get());
    bot->minWaitTime = bot->maxWaitTime = kWait;
    bot->minPressTime = bot->maxPressTime = kPress;
    bot->minSuddenWaitTime = bot->maxSuddenWaitTime = kSudden;
  }
  float now() const { return static_cast<float>(e.time().time); }
  bool aiming() const { return two->forceDirectAnim->getBool("forceDirect"); }
};

// With player 1 clinging above it, it holds the whole press time; level or
// below, 40 % less.
TEST_F(Bot, WaitsThenHoldsLongerWhenPlayerOneIsHigher) {
  struct Case {
    float playerAbove;
    float hold;
  };
  for (Case c : {Case{2, kPress}, Case{-2, 0.6f * kPress}, Case{0, 0.6f * kPress}}) {
    SCOPED_TRACE("player 1 " + std::to_string(c.playerAbove) + " m above");
    ready();
    place(*one, referee->fighterMain1->position() + Vec3(0, c.playerAbove, 0));
    place(*two, referee->fighterMain2->position());
    const float from = now();
    bot->newJumpCheck();
    ASSERT_TRUE(until([&] { return aiming(); }, 3));
    EXPECT_NEAR(now() - from, kWait, 0.05f);
    const float pressed = now();
    ASSERT_TRUE(until([&] { return !two->isSticked; }, 3));
    EXPECT_NEAR(now() - pressed, c.hold, 0.05f);
  }
}

TEST_F(Bot, PlayerOneAimingCutsItsWaitShort) {
  place(*one, referee->fighterMain1->position());
  place(*two, referee->fighterMain2->position());
  bot->newJumpCheck();
  runner.seconds(0.3f);
  const float from = now();
  one->KeyForceCodeActive();
  ASSERT_TRUE(until([&] { return aiming(); }, 3));
  EXPECT_NEAR(now() - from, kSudden, 0.05f);
  EXPECT_FALSE(bot->inWaitForJump);
  // Its own cycle no longer leaps at the end of the first wait.
  ASSERT_TRUE(until([&] { return !two->isSticked; }, 3));
  EXPECT_LT(now() - from, kWait - 0.3f);
}

// The person's input never moves the computer's capsule.
TEST_F(Bot, TheComputersCapsuleIgnoresTheButtons) {
  two->KeyForceCodeActive();
  runner.frames(2);
  two->KeyForceCodePasif();
  runner.frames(2);
  EXPECT_TRUE(two->isSticked);
  EXPECT_FALSE(two->inPress);
}

}  // namespace
}  // namespace pd::testing
