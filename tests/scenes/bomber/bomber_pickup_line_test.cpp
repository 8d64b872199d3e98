// The clock's pickup line on its own: one pickup shown at a time, drawn
// from all but the three taken last, and the first when fewer than four
// wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "minigames_first/bomber/bomb_bonus_move.h"
#include "minigames_first/bomber/bomber_control.h"
#include "platform/core/engine.h"
#include "platform/test/headless_runner.h"

namespace pd::test {
namespace {

// Builds a clock with a given number of hidden pickups and no tanks or bomb, then plays the taker.
// The clock brings pickups out as frames run; takeNext waits for one, takes it and hands it to the
// test, which checks the order or the clock's list.
struct Line {
  HeadlessRunner run;
  Engine& e = run.engine();
  bomberControl* clock = nullptr;
  std::vector<GameObject*> all;

  explicit Line(int count) {
    e.beginBuild();
    clock = e.createObject("bomberControl")->addComponent<bomberControl>();
    // A short wait keeps each draw well inside the two seconds takeNext allows.
    clock->bonusWaitTime = 0.2f;
    for (int i = 0; i < count; ++i) {
      GameObject* g = e.createObject("Pickup" + std::to_string(i));
      g->addComponent<bombBonusMove>()->bomberControl = clock;
      g->setActive(false);
      clock->bonuses.emplace_back(g);
      all.push_back(g);
    }
    e.endBuild();
  }
  GameObject* shown() {
    GameObject* found = nullptr;
    for (GameObject* g : all)
      if (g->activeSelf()) {
        EXPECT_EQ(found, nullptr) << "two pickups out at once";
        found = g;
      }
    return found;
  }
  // Waits for the next pickup and takes it.
  GameObject* takeNext() {
    GameObject* g = nullptr;
    // Stays null if nothing comes out within two seconds, so callers must check the result.
    run.until([&] { return (g = shown()) != nullptr; }, 2);
    if (g) g->getComponent<bombBonusMove>()->takeBonus();
    return g;
  }
};

TEST(BomberPickupLine, ThePickupsTakenLastCannotComeStraightBack) {
  // Seven with three barred leaves four to draw from.
  Line line(7);
  std::deque<GameObject*> lastThree;
  for (int i = 0; i < 40; ++i) {
    GameObject* g = line.takeNext();
    ASSERT_NE(g, nullptr) << "draw " << i;
    EXPECT_EQ(std::count(lastThree.begin(), lastThree.end(), g), 0) << "draw " << i;
    lastThree.push_back(g);
    // Taking A, B, C, D leaves B, C, D here, so A may come out again.
    if (lastThree.size() > 3) lastThree.pop_front();
  }
  // The last pickup taken is already back in the list, with no frame run since; a lost or doubled
  // one would change the size.
  EXPECT_EQ(line.clock->bonuses.size(), 7u) << "each came back once";
}

TEST(BomberPickupLine, UnderFourWaitingTheFirstComesNext) {
  // Taken pickups rejoin at the back, so three come out as 0, 1, 2 and then 0, 1, 2 again.
  Line line(3);
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 3; ++i) EXPECT_EQ(line.takeNext(), line.all[static_cast<size_t>(i)]);
}

TEST(BomberPickupLine, APickupTakenTwiceInOneStepIsListedOnce) {
  Line line(5);
  GameObject* g = nullptr;
  ASSERT_TRUE(line.run.until([&] { return (g = line.shown()) != nullptr; }, 2));
  auto* move = g->getComponent<bombBonusMove>();
  // No frame runs between the two calls, so the second meets a pickup already given back and must
  // not list it again.
  move->takeBonus();
  move->takeBonus();
  EXPECT_EQ(std::count_if(line.clock->bonuses.begin(), line.clock->bonuses.end(),
                          [g](const Ref<GameObject>& b) { return b.get() == g; }),
            1);
  EXPECT_EQ(line.clock->bonuses.size(), 5u);
}

}  // namespace
}  // namespace pd::test
