// The sniper's computer opponent: which box it picks, what it does half a
// second after a shot, how its waits shrink, and how it hears of boxes
// that leave the bands.
#include <cmath>
#include <string>

#include "tests/scenes/sniper/sniper_round.h"

namespace pd::testing {
namespace {

class Bot : public SniperRound {
 protected:
  gunPressControl* cpuGun = nullptr;

  void SetUp() override {
    ASSERT_TRUE(begin(/*againstComputer=*/true));
    cpuGun = gc->gunPressControlBot.get();
    ASSERT_EQ(cpuGun, gun2);
  }
  // The chooser alone: its gun no longer aims or fires.
  void holdTheGun() {
    cpuGun->isStarted = false;
    cpuGun->botTarget = nullptr;
    cpuGun->inBotTarget = cpuGun->isPressed = false;
    bot->stopAll();
  }
  Vec3 crosshair() const { return cpuGun->targetMoveTransform->position(); }
  static void put(bandBoxControl& b, const Vec3& at) {
    b.onBand = false;
    b.rb->setUseGravity(false);
    b.transform().setPosition(at);
  }
  bool aimsAt(const bandBoxControl* b) const {
    return b && bot->whatTarget.get() == &b->transform() && cpuGun->botTarget.get() == &b->transform();
  }
};

TEST_F(Bot, PicksTheNearestBoxAndTheFirstListedOnATie) {
  holdTheGun();
  struct Case {
    const char* name;
    float a, b, c;  // distances of three boxes, in spawn order
    int chosen;
  };
  const Case cases[] = {{"nearest last", 3, 2, 1, 2}, {"nearest first", 1, 2, 3, 0}, {"tie", 2, 2, 3, 0},
                        {"tie behind a farther one", 3, 1.5f, 1.5f, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    clearBands();
    bot->whatTarget = nullptr;
    bandBoxControl* boxes[3] = {spawn(kPinataBox), spawn(kBombBox), spawn(kGoldBox)};
    const float d[3] = {k.a, k.b, k.c};
    // Round numbers, so equal distances are exactly equal.
    const Vec3 at(0, 4, std::round(crosshair().z));
    cpuGun->targetMoveTransform->setPosition(at);
    const Vec3 ways[3] = {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0)};
    for (int i = 0; i < 3; ++i) {
      ASSERT_NE(boxes[i], nullptr);
      put(*boxes[i], at + ways[i] * d[i]);
    }
    bot->checkTarget();
    EXPECT_TRUE(aimsAt(boxes[k.chosen]));
    EXPECT_EQ(bot->inBombTarget, k.chosen == 1);
  }
}

// Half a second after a shot: an opened pinata is shot again, a revealed
// bomb is let go.
TEST_F(Bot, ShootsAnOpenedBoxAgainButGivesARevealedBombUp) {
  for (int kind : {kPinataBox, kBombBox}) {
    SCOPED_TRACE(kind == kBombBox ? "bomb" : "pinata");
    holdTheGun();
    clearBands();
    bot->minWaitTime = bot->maxWaitTime = 5;  // no fresh pick during the check
    bandBoxControl* box = spawn(kind);
    ASSERT_NE(box, nullptr);
    put(*box, crosshair() + Vec3(1, 0, 0));
    bot->checkTarget();
    ASSERT_TRUE(aimsAt(box));
    hit(*box, 1);  // opened (the bomb also leaves the live lists)
    ASSERT_TRUE(box->isBorn);
    cpuGun->botTarget = nullptr;  // as the gun does when it fires
    bot->researchAfterFire();
    runner.seconds(0.4f);
    EXPECT_EQ(cpuGun->botTarget.get(), nullptr) << "not before half a second";
    runner.seconds(0.2f);
    if (kind == kPinataBox) {
      EXPECT_TRUE(aimsAt(box));
    } else {
      EXPECT_EQ(bot->whatTarget.get(), nullptr);
      EXPECT_EQ(cpuGun->botTarget.get(), nullptr);
    }
  }
}

// Every fourth shot the waits shrink by the factor: after n speed-ups
// they are the scene values times the factor to the n.
TEST_F(Bot, WaitsShrinkGeometrically) {
  holdTheGun();
  bot->speedUpCount = 3;
  bot->speedUpMultiplier = 0.5f;
  bot->fireCount = 0;
  bot->minWaitTime = 1;
  bot->maxWaitTime = 2;
  for (int shot = 1; shot <= 12; ++shot) {
    bot->researchAfterFire();
    bot->stopAll();
    const float f = std::pow(0.5f, static_cast<float>(shot / 4));
    SCOPED_TRACE("after shot " + std::to_string(shot));
    EXPECT_FLOAT_EQ(bot->minWaitTime, 1 * f);
    EXPECT_FLOAT_EQ(bot->maxWaitTime, 2 * f);
  }
}

// A target shot away by player 1 is dropped at once, and 0.5 s later the
// computer searches anew.
TEST_F(Bot, ATargetShotAwayByPlayerOneSendsItSearchingHalfASecondLater) {
  holdTheGun();
  bot->minWaitTime = bot->maxWaitTime = 0.1f;
  band->isBonusUsed = true;
  bandBoxControl* taken = spawn(kEmptyBox);
  ASSERT_NE(taken, nullptr);
  put(*taken, crosshair() + Vec3(1, 0, 0));
  bot->checkTarget();
  ASSERT_TRUE(aimsAt(taken));
  bandBoxControl* next = spawn(kPinataBox, 1);
  ASSERT_NE(next, nullptr);
  put(*next, crosshair() + Vec3(0, 3, 0));

  taken->checkToBorn(1);  // an empty box goes straight back
  EXPECT_TRUE(pooled(*taken));
  EXPECT_EQ(bot->whatTarget.get(), nullptr);
  EXPECT_EQ(cpuGun->botTarget.get(), nullptr);
  runner.seconds(0.45f);
  EXPECT_EQ(bot->whatTarget.get(), nullptr) << "searching too soon";
  runner.seconds(0.4f);  // 0.5 s, then a 0.1 s wait
  EXPECT_TRUE(aimsAt(next));
}

// Boxes leaving the bands leave the computer's lists in both modes.
class BotLists : public SniperRound, public ::testing::WithParamInterface<bool> {};

TEST_P(BotLists, RemovedBoxesLeaveTheComputersLists) {
  ASSERT_TRUE(begin(/*againstComputer=*/GetParam()));
  bandBoxControl* box = spawn(kPinataBox);
  ASSERT_NE(box, nullptr);
  const Ref<GameObject> g(&box->gameObject());
  auto listed = [&] {
    const auto& all = bot->objectListForMedium;
    return std::find(all.begin(), all.end(), g) != all.end();
  };
  ASSERT_TRUE(listed());
  EXPECT_EQ(bot->pinataListCount, 1);
  box->sendToList();
  EXPECT_FALSE(listed());
  EXPECT_EQ(bot->pinataListCount, 0);
}

INSTANTIATE_TEST_SUITE_P(BothModes, BotLists, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& i) {
  return std::string(i.param ? "AgainstTheComputer" : "TwoPlayers");
});

// A bomb revealed by the computer stops its routines; a bot left without a
// target then searches afresh instead of idling for the rest of the round.
TEST_F(Bot, ARevealedBombDoesNotLeaveTheComputerIdle) {
  holdTheGun();
  cpuGun->isStarted = true;
  bot->minWaitTime = bot->maxWaitTime = 0.3f;
  bot->startBot();
  bandBoxControl* bomb = spawn(kBombBox);
  ASSERT_NE(bomb, nullptr);
  bomb->checkToBorn(2);  // before the computer picked anything
  ASSERT_FALSE(live(*bomb));
  bandBoxControl* next = spawn(kPinataBox, 1);
  ASSERT_NE(next, nullptr);
  ASSERT_TRUE(until([&] { return bot->whatTarget.get() == &next->transform(); }, 2)) << "the computer idles";
}

}  // namespace
}  // namespace pd::testing
