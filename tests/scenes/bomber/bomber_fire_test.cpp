// Firing in the real scene, headless: the fire button and keys, the reload
// and what a fire pickup does to it, and the computer's aim.
#include <gtest/gtest.h>

#include <string>

#include "platform/diag/log.h"
#include "platform/input/input_system.h"
#include "tests/scenes/bomber/bomber_scene.h"
#include "tools/autoplay/person_controls.h"
#include "tools/autoplay/ui_path.h"

namespace pd::test {
namespace {

// Presses side 1's on-screen fire button as a finger would.
void tapFire(BomberScene& s, PersonControls& finger) {
  GameObject* button = findOnScreen(s.e, "GameBomberButtonP1");
  ASSERT_NE(button, nullptr);
  finger.tap(*button);
  s.run.frames(1);
  finger.afterFrame();
}

TEST(BomberFire, AButtonPressFiresOneShellAndTheNextOnlyAfterSixLoadSteps) {
  log::setPrintLevel(log::Level::Warning);
  BomberScene s(false);
  ASSERT_TRUE(s.play());
  PersonControls finger(s.e, 1);
  tankControl& tank = s.tank1();
  const int stock = s.pool(1).size();
  tapFire(s, finger);
  EXPECT_EQ(s.pool(1).size(), stock - 1) << "one shell out";
  EXPECT_FALSE(tank.inFull);
  chickBomb* first = tank.whatChickBomb.get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->gameObject().activeSelf());
  const float reload = 6 * tank.loadTime;
  float waited = s.run.frameSeconds();
  while (waited < reload - 0.1f) {
    tapFire(s, finger);
    waited += s.run.frameSeconds();
  }
  EXPECT_EQ(tank.whatChickBomb.get(), first) << "presses while reloading fire nothing";
  EXPECT_FALSE(tank.inFull);
  s.run.seconds(0.15f);
  EXPECT_TRUE(tank.inFull) << "loaded " << reload << " s after the shot";
  for (const Ref<GameObject>& lamp : tank.capacities) EXPECT_TRUE(lamp->activeSelf()) << "all five lamps lit";
  tapFire(s, finger);
  EXPECT_NE(tank.whatChickBomb.get(), first);
  EXPECT_FALSE(tank.inFull);
}

// A reload reads `loadTime` afresh at each of its six waits.
TEST(BomberFire, AFirePickupShortensTheReloadStepsThatStartWhileItLasts) {
  log::setPrintLevel(log::Level::Warning);
  struct Case {
    const char* name;
    float pickupAt;  // load steps into the reload; negative: taken and run out before the shot
    int slowSteps;   // steps at the plain load time
  };
  const Case cases[] = {{"no pickup", 99, 6}, {"taken 1.5 steps in", 1.5f, 2}, {"run out before the shot", -1, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BomberScene s(false);
    ASSERT_TRUE(s.play());
    tankControl& tank = s.tank1();
    const float plain = tank.loadTime, fast = tank.highLoadTime;
    if (c.pickupAt < 0) {
      tank.FireBonus();
      s.run.seconds(tank.fireTime + 0.1f);
      ASSERT_FLOAT_EQ(tank.loadTime, plain) << "the saved load time is back";
    }
    tank.gunFire();
    ASSERT_FALSE(tank.inFull);
    if (c.pickupAt > 0 && c.pickupAt < 6) {
      s.run.seconds(c.pickupAt * plain);
      tank.FireBonus();
    }
    const float expected = c.slowSteps * plain + (6 - c.slowSteps) * fast;
    float took = c.pickupAt > 0 && c.pickupAt < 6 ? c.pickupAt * plain : 0;
    while (!tank.inFull && took < 10) {
      s.run.frames(1);
      took += s.run.frameSeconds();
    }
    EXPECT_NEAR(took, expected, 0.05f);
  }
}

// Which inputs fire side 1's tank, in a two-player round: its own key, the
// one-player key only when it plays the computer, the button; none while it
// is not loaded, not started, driven by the computer or the round decided.
TEST(BomberFire, TheFireGate) {
  log::setPrintLevel(log::Level::Warning);
  enum class Source { Key, OnePlayerKey, Button };
  struct Case {
    const char* name;
    Source source;
    bool loaded = true, started = true, finished = false, bot = false, inBot = false;
    bool fires;
  };
  const Case cases[] = {
      {"Space", Source::Key, true, true, false, false, false, true},
      {"Return in the two-player game", Source::OnePlayerKey, true, true, false, false, false, false},
      {"Return against the computer", Source::OnePlayerKey, true, true, false, false, true, true},
      {"the button", Source::Button, true, true, false, false, false, true},
      {"Space while reloading", Source::Key, false, true, false, false, false, false},
      {"the button before the start", Source::Button, true, false, false, false, false, false},
      {"Space once decided", Source::Key, true, true, true, false, false, false},
      {"the button once decided", Source::Button, true, true, true, false, false, false},
      {"Space on the computer's tank", Source::Key, true, true, false, true, false, false},
      {"the button on the computer's tank", Source::Button, true, true, false, true, false, false},
  };
  BomberScene s(false);
  ASSERT_TRUE(s.play());
  PersonControls finger(s.e, 1);
  tankControl& tank = s.tank1();
  auto& input = s.e.module<InputSystem>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tank.inFull = c.loaded;
    tank.isStarted = c.started;
    tank.isFinished = c.finished;
    tank.isBot = c.bot;
    tank.inBot = c.inBot;
    tank.whatChickBomb = nullptr;
    if (c.source == Source::Button) {
      tapFire(s, finger);
    } else {
      const KeyCode k = c.source == Source::Key ? KeyCode::Space : KeyCode::Return;
      input.press(k);
      s.run.frames(1);
      input.release(k);
      s.run.frames(1);
    }
    EXPECT_EQ(tank.whatChickBomb.get() != nullptr, c.fires);
  }
}

// The computer measures every step but fires only at its ticks, and only
// with the bomb inside its grade's angle.
TEST(BomberFire, TheComputerFiresAtItsTicksOnlyWithinItsAngle) {
  log::setPrintLevel(log::Level::Warning);
  for (int grade : {1, 2}) {
    for (float over : {-1.0f, 1.0f}) {
      SCOPED_TRACE("grade " + std::to_string(grade) + (over < 0 ? ", just inside" : ", just outside"));
      BomberScene s(true);
      ASSERT_TRUE(s.play());
      s.parkTanks();
      tankControl& bot = s.tank2();
      ASSERT_TRUE(bot.isBot);
      bot.smartness = grade;
      bot.fireAngle = bot.angleMultiplier * static_cast<float>(grade);
      bot.inFull = false;  // loaded again only once the target is placed
      s.run.seconds(1);
      GameObject* target = s.e.createObject("target");
      const Vec3 ahead = bot.bombDirect->forward();
      const Vec3 dir = angleAxis(bot.fireAngle + over, vec3::up) * Vec3(ahead.x, 0, ahead.z);
      target->transform().setPosition(bot.transform().position() + 4.0f * normalized(dir));
      bot.bombTransform = &target->transform();
      bot.inFull = true;
      bot.whatChickBomb = nullptr;
      s.run.frames(2);
      EXPECT_EQ(bot.whatChickBomb.get(), nullptr) << "nothing between ticks";
      s.run.seconds(bot.gunTime + 0.05f);
      EXPECT_EQ(bot.whatChickBomb.get() != nullptr, over < 0);
    }
  }
}

TEST(BomberFire, AnEmptyShellPoolFiresNothingAndKeepsTheTankLoaded) {
  log::setPrintLevel(log::Level::Error);
  BomberScene s(false);
  ASSERT_TRUE(s.play());
  Ref<chickBomb> none;
  while (s.pool(1).size() > 0) s.pool(1).take(none);
  log::clearRecorded();
  tankControl& tank = s.tank1();
  tank.gunFire();
  tank.gunFire();
  EXPECT_TRUE(tank.inFull);
  EXPECT_FALSE(tank.gunAnim->isPlaying()) << "no shot, so no recoil";
  EXPECT_EQ(log::countContaining("chickBlues"), 1) << "one line for the empty pool";
}

}  // namespace
}  // namespace pd::test
