// The catcher field headless: the real scene, avatars steered through their
// on-screen joysticks, and what the chickens, doors and cages do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "minigames_first/catcher/chicken_move.h"
#include "minigames_first/catcher/door_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/input/input_system.h"
#include "platform/input/joystick.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/navigation_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/catcher/catcher_field.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tests/support/key_walk.h"
#include "tests/support/stick_walk.h"

namespace pd {
namespace {

// Tests call load() first, which fills `gc`, then untilStarted() when they need the round in play.
// `runner` is declared before `e` because members are initialised in that order and `e` refers to
// the runner's engine.
class CatcherField : public ::testing::Test {
 protected:
  HeadlessRunner runner;
  Engine& e = runner.engine();
  GameControl* gc = nullptr;
  const CatcherFieldLayout layout{};

  void load(bool againstComputer) {
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    // The game number and mode go into the store before the scene loads, so that they are already
    // there when it is built.
    e.store().setInt(keys::whatGame, 5);
    e.store().setInt(keys::inBot, againstComputer ? 1 : 0);
    ASSERT_TRUE(runner.load(scene_names::Game));
    gc = e.findObjectOfType<GameControl>();
    ASSERT_NE(gc, nullptr);
  }
  void untilStarted() { ASSERT_TRUE(runner.until([&] { return gc->isStarted; }, 10)); }

  // Inactive chickens are left out, so a field has to be switched on before its flock can be
  // counted.
  std::vector<chickenMove*> flock() {
    std::vector<chickenMove*> all;
    for (chickenMove* c : e.findObjectsOfType<chickenMove>())
      if (c->gameObject().activeInHierarchy()) all.push_back(c);
    return all;
  }
  // Chickens with `inHand` set are passed over, which includes one already thrown into a cage,
  // since it keeps the flag. At equal distance the first found stays; with none free the result is
  // null.
  chickenMove* nearestFree(const Vec3& from) {
    chickenMove* best = nullptr;
    for (chickenMove* c : flock())
      if (!c->inHand && (!best || distance(c->transform().position(), from) <
                                      distance(best->transform().position(), from)))
        best = c;
    return best;
  }
  doorControl* door(int side) {
    for (doorControl* d : e.findObjectsOfType<doorControl>())
      if (d->whatDoor == side) return d;
    return nullptr;
  }
  // Inside side `side`'s cage, behind its door.
  bool caged(const chickenMove& c, int side) const {
    // Side 1's cage lies at negative x, so its sign is flipped and one comparison serves both
    // sides. A chicken one metre past the left fence gives halfWidth + fenceThickness + 1 for side
    // 1 and passes; for side 2 its x stays negative and fails.
    const float x = (side == 1 ? -1 : 1) * c.transform().position().x;
    return x > layout.halfWidth + layout.fenceThickness && std::abs(c.transform().position().z) < layout.cageHalfWidth;
  }

  bool walkTo(PlayerSettings& who, const std::function<Vec3()>& target, const std::function<bool()>& done,
              float seconds) {
    return testing::walkWithStick(runner, who, target, done, seconds);
  }
  bool catchOne(PlayerSettings& who) {
    // The target is a function, not a fixed point, so the walk can follow a chicken that moves or
    // switch to one that has come nearer. It needs at least one free chicken on the field.
    return walkTo(
        who, [&] { return nearestFree(who.rootTransform->position())->transform().position(); },
        [&] { return who.inHand; }, 30);
  }
};

TEST_F(CatcherField, ChickensWanderFromLoadAndOneFleesAPlayerWhoWalksUp) {
  load(false);
  // Two frames are too few for the round to start, so the wander loops seen below cannot depend on
  // it.
  runner.frames(2);
  ASSERT_FALSE(gc->isStarted) << "still in the intro";
  std::vector<chickenMove*> all = flock();
  ASSERT_FALSE(all.empty());
  std::vector<Vec3> starts;
  for (chickenMove* c : all) {
    EXPECT_TRUE(c->inMove) << "a wander loop runs from the scene's load";
    EXPECT_TRUE(c->agent->isOnNavMesh());
    starts.push_back(c->transform().position());
  }
  untilStarted();
  runner.seconds(3);
  int moved = 0;
  // Each comparison adds 0 or 1. The half below is an integer division, so a flock of five would
  // need two that moved more than 0.5.
  for (size_t i = 0; i < all.size(); ++i) moved += distance(all[i]->transform().position(), starts[i]) > 0.5f;
  EXPECT_GE(moved, static_cast<int>(all.size()) / 2) << "most have walked to a wander point";

  PlayerSettings& p1 = *gc->playerSettings1;
  // The prey is chosen once, so the walk keeps after the same chicken even when another comes
  // nearer.
  chickenMove* prey = nearestFree(p1.rootTransform->position());
  // A catch ends the walk as well as a flight, so a chicken taken without running fails on
  // `inRush1` below instead of using up the ten seconds.
  const bool fled = walkTo(
      p1, [&] { return prey->transform().position(); }, [&] { return prey->inRush1 || prey->inHand; }, 10);
  ASSERT_TRUE(fled);
  EXPECT_TRUE(prey->inRush1) << "it ran before it was caught";
  EXPECT_FALSE(prey->inMove);
}

// Caught, carried to the door, walked in facing it: thrown over into the
// cage, scored half a second after the avatar came in, and out of play.
TEST_F(CatcherField, AChickenCarriedIntoTheOwnDoorIsScoredAndStaysInTheCage) {
  load(false);
  untilStarted();
  PlayerSettings& p1 = *gc->playerSettings1;
  ASSERT_TRUE(catchOne(p1));
  auto* carried = p1.chickenHand->gameObject().getComponent<chickenMove>();
  ASSERT_NE(carried, nullptr);
  EXPECT_TRUE(carried->inHand);
  EXPECT_TRUE(carried->col->isTrigger());

  doorControl* d1 = door(1);
  // A point three metres inside the field, level with the middle of door 1. Going there first
  // makes the second leg a straight line along x, so the avatar meets the door facing it.
  const Vec3 before(-layout.halfWidth + 3, 0, 0);
  ASSERT_TRUE(walkTo(
      p1, [&] { return before; },
      [&] { return distance(Vec3(p1.rootTransform->position().x, 0, p1.rootTransform->position().z), before) < 0.5f; },
      10));
  // The target lies five metres beyond the field's edge, so the stick stays pushed towards the
  // door until `inDoor` is set.
  ASSERT_TRUE(walkTo(
      p1, [&] { return Vec3(-layout.halfWidth - 5, 0, 0); }, [&] { return d1->inDoor; }, 5))
      << "walking straight into the door";
  EXPECT_TRUE(p1.DoorActive);
  EXPECT_FLOAT_EQ(gc->sliceFill1, 0);
  // The two waits bracket the half second: 0.4 s is still too early, and 0.4 + 0.15 = 0.55 s is
  // just past it.
  runner.seconds(0.4f);
  EXPECT_FLOAT_EQ(gc->sliceFill1, 0) << "not before half a second";
  runner.seconds(0.15f);
  EXPECT_FLOAT_EQ(gc->sliceFill1, 25);
  EXPECT_FLOAT_EQ(gc->sliceFill2, 0);
  EXPECT_FALSE(p1.inHand);

  // The body turning kinematic is taken as the landing; the cage is checked after that, not while
  // the chicken is in the air.
  ASSERT_TRUE(runner.until([&] { return carried->rb->isKinematic(); }, 3)) << "it comes down";
  EXPECT_TRUE(caged(*carried, 1)) << carried->transform().position().x;
  // The avatar's `inHand` is cleared but the chicken's stays set, and that keeps it out of
  // nearestFree().
  EXPECT_TRUE(carried->inHand);
  runner.seconds(12);
  EXPECT_TRUE(caged(*carried, 1)) << "it walks about the cage and stays in it";
  EXPECT_FLOAT_EQ(gc->sliceFill1, 25);
}

// While it carries, its door ("RightWall") blinks and player 1's stays dim.
TEST_F(CatcherField, TheComputerDeliversToDoorTwoWhileItsDoorBlinks) {
  load(true);
  untilStarted();
  PlayerSettings* cpu = gc->botPlayerSettings.get();
  ASSERT_NE(cpu, nullptr);
  GameObject* doors[2] = {e.findWithTag("LeftWall"), e.findWithTag("RightWall")};
  ASSERT_TRUE(doors[0] && doors[1]);
  auto alpha = [&](int side) { return doors[side - 1]->getComponent<Renderer>()->material()->color.a; };
  // The highest alpha seen on each door while the computer carries. A blinking door is dim part of
  // the time, so a single reading could miss its peak.
  float brightest[2] = {0, 0};
  ASSERT_TRUE(runner.until(
      [&] {
        if (cpu->inHand)
          for (int side = 1; side <= 2; ++side) brightest[side - 1] = std::max(brightest[side - 1], alpha(side));
        return gc->sliceFill2 > 0;
      },
      60))
      << "the computer scores on its own";
  // The peak for door 2 is 120/255, about 0.47, while door 1 has to stay under 50/255, about 0.2.
  EXPECT_NEAR(brightest[1], 120 / 255.0f, 1e-3f) << "door 2 blinks while the computer carries";
  EXPECT_LT(brightest[0], 50 / 255.0f) << "door 1 stays dim";
  EXPECT_FLOAT_EQ(gc->sliceFill2, 25);
  EXPECT_FLOAT_EQ(gc->sliceFill1, 0);
  // The score comes before the chicken has settled, so it gets two seconds to come down before the
  // cages are counted.
  runner.seconds(2);
  int inCage2 = 0;
  for (chickenMove* c : flock()) {
    EXPECT_FALSE(caged(*c, 1));
    inCage2 += caged(*c, 2);
  }
  EXPECT_EQ(inCage2, 1);
}

// The move row of the controls: each side walks by its own keys; against
// the computer player 1 also answers the arrows.
TEST(CatcherKeys, EachSideWalksByItsKeys) { testing::expectEachSideWalksByItsKeys(5); }

// A field whose bake yields no mesh says so once; its chickens stand where
// they are and can still be caught.
TEST_F(CatcherField, WithoutAMeshTheChickensStandStillAndCanStillBeCaught) {
  log::setPrintLevel(log::Level::Error);
  // No scene is loaded here: the field is built by hand around this disabled GameControl, and the
  // fixture's `gc` stays null.
  GameControl* bare = e.createObject("GameControl")->addComponent<GameControl>();
  bare->setEnabled(false);
  CatcherFieldLayout unbakeable;
  unbakeable.bake.agentRadius = 50;  // erodes everything walkable
  // Cleared before the build, so that the counts below cover the bake and everything after it.
  log::clearRecorded();
  GameObject* root = buildCatcherField(e, *bare, unbakeable);
  root->setActive(true);
  std::vector<chickenMove*> all = flock();
  ASSERT_FALSE(all.empty());
  std::vector<Vec3> starts;
  for (chickenMove* c : all) starts.push_back(c->transform().position());
  runner.seconds(6);
  // Warnings and errors are added together, so the single message may have either level; the next
  // line ties it to the bake.
  EXPECT_EQ(log::count(log::Level::Warning) + log::count(log::Level::Error), 1);
  EXPECT_EQ(log::countContaining("bake failed"), 1);
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_FALSE(all[i]->agent->enabled());
    EXPECT_LT(distance(all[i]->transform().position(), starts[i]), 0.05f);
  }
  PlayerSettings& p1 = *bare->playerSettingsChicken1;
  // No round starts on the bare GameControl, so the player is started by hand before it can walk.
  p1.startChicken();
  EXPECT_TRUE(catchOne(p1));
  // The same total after the catch shows that chasing and catching without a mesh logged nothing
  // more.
  EXPECT_EQ(log::count(log::Level::Warning) + log::count(log::Level::Error), 1);
}

}  // namespace
}  // namespace pd
