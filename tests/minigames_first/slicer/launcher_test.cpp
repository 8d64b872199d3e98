// The launcher: when bombs come, what a full field does, and what it does
// with a scene that lacks what a launch needs.
#include <set>
#include <vector>

#include "tests/minigames_first/slicer/slicer_rules.h"

namespace pd::test {
namespace {

// How many fruits flew before each bomb, over the first `bombs` bombs. The
// fuse is short, so no bomb is in play when the next one falls due.
std::vector<int> fruitsBeforeBombs(SlicerWorld& w, int bombs) {
  for (int i = 0; i < 2; ++i) w.pooledBomb(0.05f);
  w.runner.frames(1);
  w.gun->startGun();
  std::vector<int> gaps;
  size_t seenFruits = 0;
  int fruits = 0;
  bool inBomb = false;
  for (int frame = 0; frame < 60 * 120 && static_cast<int>(gaps.size()) < bombs; ++frame) {
    w.runner.frames(1);
    fruits += static_cast<int>(w.gun->fruitsInTable.size() - seenFruits);
    seenFruits = w.gun->fruitsInTable.size();
    if (w.gun->inBomb && !inBomb) {
      gaps.push_back(fruits);
      fruits = 0;
    }
    inBomb = w.gun->inBomb;
  }
  return gaps;
}

TEST(SlicerLaunches, FirstBombAfterThreeOrFourFruitsThenAfterOneToThree) {
  std::set<int> first, later;
  for (uint64_t seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SlicerWorld w(seed);
    std::vector<int> gaps = fruitsBeforeBombs(w, 6);
    ASSERT_EQ(gaps.size(), 6u);
    first.insert(gaps[0]);
    later.insert(gaps.begin() + 1, gaps.end());
  }
  // The bomb's own launch counts as the first of the next run.
  EXPECT_EQ(first, (std::set<int>{3, 4}));
  EXPECT_EQ(later, (std::set<int>{1, 2, 3}));
}

TEST_F(SlicerRules, ABombDueWhileOneIsInPlayBecomesAFruit) {
  pooledBomb(1000);
  pooledBomb(1000);
  runner.frames(1);
  gun->startGun();
  ASSERT_TRUE(runner.until([&] { return gun->inBomb; }, 30));
  GameObject* live = gun->whatBomb.get();
  const size_t before = gun->fruitsInTable.size();
  // Well past the largest gap: every launch is a fruit and the count runs on.
  runner.seconds(8);
  EXPECT_EQ(gun->whatBomb.get(), live) << "no second bomb while the first is out";
  EXPECT_GE(gun->fruitsInTable.size() - before, 4u);
  EXPECT_GT(gun->fruitSpawnCount, gun->countToBomb);
  // Once it is gone, the next launch is a bomb.
  live->getComponent<BombControl>()->explodeBomb();
  const size_t atExplosion = gun->fruitsInTable.size();
  ASSERT_TRUE(runner.until([&] { return gun->inBomb; }, 3));
  EXPECT_EQ(gun->fruitsInTable.size(), atExplosion);
  EXPECT_NE(gun->whatBomb.get(), live);
}

TEST_F(SlicerRules, AFullFieldLaunchesAndChargesNothingButStillWaits) {
  gun->maxFruitOnField = 2;
  liveFruit();
  liveFruit();
  runner.frames(1);
  gun->startGun();
  std::set<float> waits;
  bool lit = false;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    runner.frames(1);
    lit = lit || chargeLit(0) || chargeLit(1);
    waits.insert(gun->waitTime);
  }
  EXPECT_FALSE(lit);
  EXPECT_EQ(gun->fruitsInTable.size(), 2u);
  EXPECT_EQ(gun->fruitSpawnCount, 0);
  // Passes of 0.5 s plus a drawn pause of 0.2 to 0.4 s: about four in 3 s.
  waits.erase(0);
  EXPECT_GE(waits.size(), 3u);
  for (float w : waits) {
    EXPECT_GE(w, gun->minWaitTime);
    EXPECT_LE(w, gun->maxWaitTime);
  }
  // A freed slot is filled at the next pass, after the gun has charged.
  gun->removeFruitFromField(gun->fruitsInTable.front().get());
  ASSERT_TRUE(runner.until([&] { return chargeLit(0) || chargeLit(1); }, 1.5f));
  ASSERT_TRUE(runner.until([&] { return gun->fruitsInTable.size() == 2; }, 0.5f));
}

// A scene without what a launch needs: the launch (or its sound) is skipped
// with one log line however often it is tried, and nothing is counted for
// a shot that never flew.
TEST(SlicerLaunches, MissingSceneContentSkipsWithOneLogLine) {
  struct Case {
    const char* name;
    void (*breakIt)(SlicerWorld&);
    const char* logged;
    bool fruitsFly;
  };
  const Case cases[] = {
      {"empty bomb pool",
       [](SlicerWorld& w) {
         // Every launch is due to be a bomb, and there is none.
         w.gun->fruitSpawnCount = 10;
         w.gun->countToBomb = 0;
       },
       "'bombs' is empty", false},
      {"template without its fruit",
       [](SlicerWorld& w) {
         GameObject* bare = w.e.createObject("NotAFruit");
         bare->setActive(false);
         w.gun->fruits = {bare};
       },
       "no fruit to launch", false},
      {"no gun sound", [](SlicerWorld& w) { w.gun->gunSound.clear(); }, "no gun sound", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlicerWorld w;
    w.runner.frames(1);
    w.gun->startGun();
    c.breakIt(w);
    log::clearRecorded();
    w.runner.seconds(6);
    EXPECT_EQ(log::countContaining(c.logged), 1);
    if (c.fruitsFly) {
      EXPECT_GE(w.gun->fruitOnField, 4);
    } else {
      EXPECT_EQ(w.gun->fruitOnField, 0);
      EXPECT_FALSE(w.gun->inBomb);
      EXPECT_TRUE(w.gun->fruitsInTable.empty());
    }
  }
}

}  // namespace
}  // namespace pd::test
