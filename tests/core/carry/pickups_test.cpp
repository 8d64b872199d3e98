// Pickup timers: the finder's speed changes and guard end after
// `freezeTime`, the hunter's effects after 3 and 5 s.
#include <functional>

#include "minigames_first/finder/finder_bot_controller.h"
#include "minigames_first/hunter/arbalet_control.h"
#include "tests/core/carry/carry_fixture.h"

namespace pd::test {

// Fixture with one carrier whose normal, low and high speeds are 5, 2 and 9. Since they differ, a
// reading of moveSpeed tells which one is in force.
class Pickups : public ::testing::Test {
 protected:
  HeadlessRunner run;
  Carrier a;
  void SetUp() override {
    buildGroundFloor(run.engine(), Vec3(0), Vec3(40, 1, 40));
    a = spawnCarrier(run.engine(), 8);
    a.hub->freezeTime = 2;
    a.hub->lowVelocity = 2;
    a.hub->highVelocity = 9;
    a.body->moveSpeed = 5;
  }
};

TEST_F(Pickups, SpeedChangesLastFreezeTime) {
  struct Case {
    const char* name;
    std::function<void(PlayerSettings&)> take;
    float during;
  };
  const Case cases[] = {{"freeze", [](PlayerSettings& p) { p.FreezeBonus(Vec3(1, 0, 1)); }, 2},
                        {"speed", [](PlayerSettings& p) { p.SpeedBonus(Vec3(1, 0, 1)); }, 9}};
  // Both cases use the same avatar. The first must have restored 5 before the second starts, or
  // the second would save the wrong speed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.take(*a.hub);
    EXPECT_EQ(a.body->moveSpeed, c.during);
    // The samples at 1.9 s and 2.1 s lie on either side of the 2 s freezeTime.
    run.seconds(1.9f);
    EXPECT_EQ(a.body->moveSpeed, c.during);
    run.seconds(0.2f);
    EXPECT_EQ(a.body->moveSpeed, 5);
  }
}

// The second pickup saves the speed the first one lowered.
TEST_F(Pickups, SecondFreezeWithinTheFirstKeepsTheAvatarSlow) {
  a.hub->FreezeBonus(Vec3(0));
  run.seconds(1);
  a.hub->FreezeBonus(Vec3(0));
  run.seconds(3);
  // Read at 4 s, after the 2 s spans of both pickups, which end at 2 s and 3 s.
  EXPECT_EQ(a.body->moveSpeed, 2);
}

// For a computer player the slowdown goes to its controller, 6 to 2 and back to 6, and the body's
// own speed stays at 5.
TEST_F(Pickups, ComputerFinderSlowsItsController) {
  auto* bot = run.engine().createObject("FinderBot")->addComponent<finderBotController>();
  bot->moveSpeed = 6;
  a.hub->isBot = true;
  a.hub->finderBotController = bot;
  a.hub->FreezeBonus(Vec3(0));
  EXPECT_EQ(bot->moveSpeed, 2);
  EXPECT_EQ(a.body->moveSpeed, 5);
  run.seconds(2.1f);
  EXPECT_EQ(bot->moveSpeed, 6);
}

TEST_F(Pickups, TimedEffectsEnd) {
  auto* bow = run.engine().createObject("Crossbow")->addComponent<arbaletControl>();
  a.hub->arbaletControl = bow;
  // The markers start switched off, so finding one active later means the pickup turned it on.
  for (auto* marker : {&a.hub->FireArbalet, &a.hub->HealthEfectPartical, &a.hub->SpeedUpEfectPartical}) {
    *marker = run.engine().createObject("Effect");
    (*marker)->setActive(false);
  }
  struct Case {
    const char* name;
    std::function<void()> take;
    std::function<bool()> on;
    // Seconds until the effect ends. The guard's 2 comes from freezeTime as set in SetUp; the
    // other spans don't follow that value.
    float lasts;
  };
  const Case cases[] = {
      {"guard", [&] { a.hub->GuardBonus(Vec3(0)); }, [&] { return a.hub->inGuard; }, 2},
      {"fire arrows", [&] { a.hub->FireArrowEfect(); },
       [&] { return bow->fireefect && a.hub->FireArbalet->activeSelf(); }, 3},
      {"health", [&] { a.hub->HealthEfect(1); }, [&] { return a.hub->HealthEfectPartical->activeSelf(); }, 3},
      {"hunter speed", [&] { a.hub->SpeedUpEfect(); },
       [&] { return a.body->moveSpeed == 15 && a.hub->SpeedUpEfectPartical->activeSelf(); }, 5},
  };
  // The effects run one after another on the same avatar, each checked 0.1 s before and 0.1 s
  // after its end.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.take();
    EXPECT_TRUE(c.on());
    run.seconds(c.lasts - 0.1f);
    EXPECT_TRUE(c.on());
    run.seconds(0.2f);
    EXPECT_FALSE(c.on());
  }
  // Whatever the speed was, the hunter pickup ends at the normal 7.
  EXPECT_EQ(a.body->moveSpeed, 7);
}

}  // namespace pd::test
