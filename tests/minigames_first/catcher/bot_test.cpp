// The computer catcher's choice of where to walk: the nearest free chicken,
// its door while carrying, the next chicken at once after the throw, and
// its last target when no chicken is left.
#include <gtest/gtest.h>

#include "minigames_first/catcher/chicken_bot_controller.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/test/headless_runner.h"

namespace pd {
namespace {

class CatcherBot : public ::testing::Test {
 protected:
  HeadlessRunner runner;
  Engine& e = runner.engine();
  chickenBotController* bot = nullptr;
  Transform* door = nullptr;
  void SetUp() override {
    log::setPrintLevel(log::Level::Error);
    bot = e.createObject("BotRoot")->addComponent<chickenBotController>();
    door = &e.createObject("DoorFront")->transform();
    door->setPosition(Vec3(8, 0, 0));
    bot->doorTarget = door;
  }
  Transform* chickenAt(const Vec3& at) {
    Transform* t = &e.createObject("Chicken")->transform();
    t->setPosition(at);
    bot->chickens.emplace_back(t);
    return t;
  }
};

TEST_F(CatcherBot, GoesForTheNearestChickenThenItsDoorThenTheNextChicken) {
  Transform* far = chickenAt(Vec3(-6, 0, 0));
  Transform* near = chickenAt(Vec3(2, 0, 2));
  Transform* tie = chickenAt(Vec3(-2, 0, -2));  // as near: the first listed wins
  bot->startBot();
  EXPECT_EQ(bot->whatTarget.get(), near);
  // Chickens move; the choice follows every 0.3 s.
  far->setPosition(Vec3(0.5f, 0, 0));
  runner.seconds(0.2f);
  EXPECT_EQ(bot->whatTarget.get(), near);
  runner.seconds(0.15f);
  EXPECT_EQ(bot->whatTarget.get(), far);

  bot->chickenOnHand(far);
  EXPECT_TRUE(bot->inHand);
  EXPECT_EQ(bot->whatTarget.get(), door);
  runner.seconds(1);
  EXPECT_EQ(bot->whatTarget.get(), door) << "no choosing while carrying";

  bot->chickenOffHand();
  EXPECT_FALSE(bot->inHand);
  EXPECT_EQ(bot->whatTarget.get(), near) << "the next one at once";
  (void)tie;
}

TEST_F(CatcherBot, APickUpByAnyoneTakesTheChickenOffItsList) {
  Transform* a = chickenAt(Vec3(1, 0, 0));
  Transform* b = chickenAt(Vec3(3, 0, 0));
  bot->startBot();
  bot->checkChicken(a);
  runner.seconds(0.35f);
  EXPECT_EQ(bot->whatTarget.get(), b);
  ASSERT_EQ(bot->chickens.size(), 1u);
}

TEST_F(CatcherBot, WithNoChickenLeftItKeepsItsLastTarget) {
  Transform* last = chickenAt(Vec3(1, 0, 0));
  bot->startBot();
  bot->chickenOnHand(last);
  bot->chickenOffHand();
  EXPECT_TRUE(bot->chickens.empty());
  runner.seconds(1);
  EXPECT_EQ(bot->whatTarget.get(), door) << "after the last delivery: its door";
}

}  // namespace
}  // namespace pd
