// The finder field headless: the real scene, avatars steered through their
// on-screen joysticks, and what the shapes, slots, turret, bombs and pickups
// do.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "minigames_first/finder/bomb_shape_control.h"
#include "minigames_first/finder/finder_control.h"
#include "minigames_first/finder/shape_bonus_control.h"
#include "minigames_first/finder/shape_detect.h"
#include "minigames_first/finder/shape_move.h"
#include "minigames_first/finder/shape_rocket_control.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tests/support/key_walk.h"
#include "tests/support/stick_walk.h"

namespace pd {
namespace {

// Each test stores the game and mode, loads the scene and waits for the start, then acts in one of
// two ways: it steers an avatar with the stick until a condition holds, or it calls a slot
// directly to skip the walking. The helpers look shapes and slots up by side and kind on each
// call, because shapes move and change hands during play. The bars, flags and poses are then read
// straight from the live objects. The last two tests run outside the fixture.
class FinderField : public ::testing::Test {
 protected:
  HeadlessRunner runner;
  Engine& e = runner.engine();
  GameControl* gc = nullptr;

  // The mode and game number are stored before the scene loads, so that the scene is built for
  // them. It returns void because the ASSERT macros need that; gc is set only once the scene is
  // in.
  void load(bool againstComputer) {
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    e.store().setInt(keys::whatGame, 8);
    e.store().setInt(keys::inBot, againstComputer ? 1 : 0);
    // Sound on: the refusal is heard.
    e.store().setInt(keys::whatSound, 1);
    ASSERT_TRUE(runner.load(scene_names::Game));
    gc = e.findObjectOfType<GameControl>();
    ASSERT_NE(gc, nullptr);
  }
  void untilStarted() { ASSERT_TRUE(runner.until([&] { return gc->isStarted; }, 10)); }

  // Returns a snapshot, so a caller may place or hide shapes while looping over it.
  std::vector<shapeMove*> shapes(int side) {
    std::vector<shapeMove*> all;
    for (shapeMove* s : e.findObjectsOfType<shapeMove>())
      if (s->whatBase == side && s->gameObject().activeInHierarchy()) all.push_back(s);
    return all;
  }
  // Null when the side has no free shape left; of two equally near, the first found stays.
  shapeMove* nearestFree(int side, const Vec3& from) {
    shapeMove* best = nullptr;
    for (shapeMove* s : shapes(side))
      if (!s->inHand && (!best || distance(s->transform().position(), from) <
                                      distance(best->transform().position(), from)))
        best = s;
    return best;
  }
  // Null when the side has no slot of that kind.
  shapeDetect* slot(int side, int kind) {
    for (shapeDetect* s : e.findObjectsOfType<shapeDetect>())
      if (s->whatBase == side && s->whatShape == kind) return s;
    return nullptr;
  }
  bool walkTo(PlayerSettings& who, const std::function<Vec3()>& target, const std::function<bool()>& done,
              float seconds) {
    return testing::walkWithStick(runner, who, target, done, seconds);
  }
  // Needs at least one free shape on that side throughout the walk, since the target is read from
  // it without a check. Returns null if nothing is caught within 30 seconds.
  shapeMove* pickOne(PlayerSettings& who, int side) {
    shapeMove* prey = nullptr;
    const bool caught = walkTo(
        who,
        [&] {
          // Chosen anew each time the target is asked for, so the avatar follows shapes that move
          // and turns to a nearer one.
          prey = nearestFree(side, who.rootTransform->position());
          return prey->transform().position();
        },
        [&] { return who.inShape; }, 30);
    // The shape is read from the avatar, not from prey, as it may have touched another one on the
    // way.
    return caught ? dynamic_cast<shapeMove*>(who.shapeMove.get()) : nullptr;
  }
};

// Carried into the slot of another kind first: refused and still carried;
// then into its own slot: placed at the first rest, 12.5 on the bar.
TEST_F(FinderField, AShapeCarriedIntoItsOwnSlotScoresAndRestsThere) {
  load(false);
  untilStarted();
  PlayerSettings& p1 = *gc->playerSettings1;
  shapeMove* carried = pickOne(p1, 1);
  ASSERT_NE(carried, nullptr);
  EXPECT_TRUE(carried->inHand);
  EXPECT_TRUE(carried->trailGame->activeSelf());
  EXPECT_FALSE(carried->agent->enabled());

  // Steps to the next of the four kinds and wraps round: 1 gives 2, and 4 gives 4 % 4 + 1 = 1.
  shapeDetect* wrong = slot(1, carried->whatShape % 4 + 1);
  // The refusal leaves the shape in hand, so the sound's play count is what ends this walk.
  ASSERT_TRUE(walkTo(
      p1, [&] { return wrong->transform().position(); }, [&] { return p1.shapeFalseSound->playCount() > 0; }, 15));
  EXPECT_TRUE(p1.inShape) << "a slot of another kind refuses it";
  EXPECT_EQ(gc->sliceFill1, 0);

  shapeDetect* own = slot(1, carried->whatShape);
  ASSERT_TRUE(walkTo(p1, [&] { return own->transform().position(); }, [&] { return !p1.inShape; }, 15));
  runner.frames(2);
  // Eight shapes fill a bar of 100, so one is worth 100 / 8 = 12.5.
  EXPECT_EQ(gc->sliceFill1, 12.5f);
  EXPECT_EQ(gc->sliceFill2, 0);
  EXPECT_EQ(own->whatStage, 1);
  EXPECT_TRUE(carried->delivered);
  EXPECT_FALSE(carried->trailGame->activeSelf());
  EXPECT_LT(distance(carried->transform().position(), own->basePos2->position()), 1e-3f);
  EXPECT_TRUE(*BaseShapeCounter::intance->delivered(1, carried->whatShape));
  runner.seconds(2);
  EXPECT_LT(distance(carried->transform().position(), own->basePos2->position()), 1e-3f) << "it stays put";
}

TEST_F(FinderField, AnAvatarWalksThroughTheOtherSidesShapesWithoutTakingThem) {
  load(false);
  untilStarted();
  PlayerSettings& p1 = *gc->playerSettings1;
  shapeMove* theirs = nearestFree(2, p1.rootTransform->position());
  // The condition is never true, so the walk lasts its full 4 seconds and its result doesn't
  // matter.
  walkTo(
      p1, [&] { return theirs->transform().position(); }, [] { return false; }, 4);
  EXPECT_FALSE(p1.inShape);
  for (shapeMove* s : shapes(2)) EXPECT_FALSE(s->inHand);
}

// Side 1's eight shapes placed: the bar is full, the turret turns to the
// computer and its rocket knocks the computer down; side 2 filling its base
// afterwards changes nothing.
TEST_F(FinderField, FourFullSlotsArmTheTurretWhoseRocketKnocksDownTheOtherSide) {
  load(true);
  untilStarted();
  auto* control = e.findObjectOfType<finderControl>();
  ASSERT_NE(control, nullptr);
  // Two shapes go into each of the four slots, 8 * 12.5 = 100. No frame runs between these calls
  // and the checks after them, so the turret must be armed within the last setShape itself.
  for (shapeMove* s : shapes(1)) slot(1, s->whatShape)->setShape(&s->transform());
  EXPECT_EQ(gc->sliceFill1, 100);
  EXPECT_TRUE(control->inCheck);
  EXPECT_EQ(control->whatPlayer, 1);
  EXPECT_EQ(control->target.get(), control->rootBot.get());
  // Side 2 fills its base in the same frame, before the rocket can have reached anyone, so only
  // the order of the calls decides whose turret it is.
  for (shapeMove* s : shapes(2)) slot(2, s->whatShape)->setShape(&s->transform());
  EXPECT_EQ(control->whatPlayer, 1) << "only the first full base arms it";
  EXPECT_EQ(control->redCounter, 4);

  PlayerSettings& bot = *gc->botPlayerSettings;
  ASSERT_TRUE(runner.until([&] { return bot.isDead; }, 6)) << "the rocket reaches the computer";
  EXPECT_FALSE(control->shapeRocket->gameObject().activeSelf());
  EXPECT_FALSE(gc->playerSettings1->isDead);
}

// The carrier walks into a bomb shape until it wakes, arms and goes off on
// it: knocked down, the shape flies free, is out of reach for a second and
// walks again once it has stopped.
TEST_F(FinderField, AWokenBombKnocksDownItsCarrierWhoDropsTheShape) {
  load(false);
  untilStarted();
  PlayerSettings& p1 = *gc->playerSettings1;
  shapeMove* carried = pickOne(p1, 1);
  ASSERT_NE(carried, nullptr);
  bombShapeControl* bomb = nullptr;
  // Picks the bomb nearest to the avatar, to keep the walk short.
  for (bombShapeControl* b : e.findObjectsOfType<bombShapeControl>())
    if (!bomb || distance(b->transform().position(), p1.rootTransform->position()) <
                     distance(bomb->transform().position(), p1.rootTransform->position()))
      bomb = b;
  ASSERT_NE(bomb, nullptr);
  // The bomb's object switching off is the sign that it has gone off; its position is read afresh
  // during the walk.
  ASSERT_TRUE(walkTo(
      p1, [&] { return bomb->transform().position(); }, [&] { return !bomb->gameObject().activeSelf(); }, 25));
  EXPECT_GE(bomb->collisionCounter, bomb->topCounter + 1);
  EXPECT_TRUE(p1.isDead);
  EXPECT_TRUE(p1.inBomb);
  EXPECT_FALSE(p1.inShape);
  EXPECT_TRUE(carried->inFreeForce);
  // Nobody carries it now, but inHand stays set as the lock that nearestFree also respects.
  EXPECT_TRUE(carried->inHand) << "not pickable at once";
  runner.frames(3);
  EXPECT_GT(length(carried->rb->velocity()), 0.2f) << "the knock makes it fly";
  // Just past the one-second lock. The free flight has its own flag, which may clear later.
  runner.seconds(1.1f);
  EXPECT_FALSE(carried->inHand);
  ASSERT_TRUE(runner.until([&] { return !carried->inFreeForce; }, 5));
  // At rest, the body is handed back from physics to the agent: kinematic again, with the agent
  // steering.
  EXPECT_TRUE(carried->rb->isKinematic());
  EXPECT_TRUE(carried->agent->enabled());
  // More than 1.1 seconds have passed since the hit, so 4 more are enough.
  EXPECT_TRUE(runner.until([&] { return !p1.inBomb; }, 4)) << "inBomb clears 4 s after the hit";
}

TEST_F(FinderField, TheComputerDeliversShapesOnItsOwn) {
  load(true);
  untilStarted();
  // 25 is two shapes at 12.5 each. Nobody steers player 1, so its bar must stay empty.
  EXPECT_TRUE(runner.until([&] { return gc->sliceFill2 >= 25; }, 20));
  EXPECT_EQ(gc->sliceFill1, 0);
}

// 8 is the game number the fixture stores for the finder.
TEST(FinderKeys, EachSideWalksByItsKeys) { testing::expectEachSideWalksByItsKeys(8); }

// The hunter field drops its pickups too; the health one taken by the
// computer adds to bar 2.
TEST(HunterPickups, AHealthPickupTakenBySideTwoRaisesBarTwo) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  log::setPrintLevel(log::Level::Warning);
  registerScenes(e);
  e.store().setInt(keys::whatGame, 3);
  e.store().setInt(keys::inBot, 1);
  ASSERT_TRUE(runner.load(scene_names::Game));
  auto* gc = e.findObjectOfType<GameControl>();
  ASSERT_TRUE(runner.until([&] { return gc->isStarted; }, 10));
  ShapeBonusControl* health = nullptr;
  // The true argument takes in inactive objects too, so a pickup not yet shown is found.
  for (ShapeBonusControl* b : gc->hunterGame->getComponentsInChildren<ShapeBonusControl>(true))
    if (b->HealthBonus) health = b;
  ASSERT_NE(health, nullptr);
  EXPECT_TRUE(health->inBot) << "the match says who side 2 is";
  // Half full leaves the bar room to rise, so a gain can be seen.
  gc->sliceFill2 = 50;
  PlayerSettings& bot = *gc->botPlayerSettings;
  // Moved before it is switched on, so it first appears at the computer's avatar, one unit below
  // its root.
  health->transform().setPosition(bot.rootTransform->position() - Vec3(0, 1, 0));
  health->gameObject().setActive(true);
  ASSERT_TRUE(runner.until([&] { return health->isCollided; }, 2));
  EXPECT_GT(gc->sliceFill2, 50);
  EXPECT_FALSE(health->gameObject().activeSelf());
}

}  // namespace
}  // namespace pd
