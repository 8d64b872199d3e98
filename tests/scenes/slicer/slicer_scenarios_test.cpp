// The slicer field headless: the real scene, its avatars steered through
// their on-screen joysticks, and what the guns, fruits, bombs and knives do
// to the bars and the props.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/effects/particle_repo.h"
#include "core/hammer/chicken_control.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "minigames_first/slicer/bomb_control.h"
#include "minigames_first/slicer/fruit_control.h"
#include "minigames_first/slicer/gun_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/input/joystick.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

namespace pd {
namespace {

// Every test gets its own engine and a freshly loaded scene, so bars, pools and counters never
// carry over. The raw pointers point into that scene and last only as long as the runner.
class SlicerField : public ::testing::Test {
 protected:
  HeadlessRunner runner;
  // Bound from the runner, so it must stay declared after it: members are initialised in
  // declaration order.
  Engine& e = runner.engine();
  GameControl* gc = nullptr;
  GunControl* gun = nullptr;

  // Two players, as the menu leaves the store; the round is in play.
  void SetUp() override {
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    e.store().setInt(keys::whatGame, 2);
    e.store().setInt(keys::inBot, 0);
    ASSERT_TRUE(runner.load(scene_names::Game));
    // The condition also fills in gc as a side effect, searching again each time it is checked, so
    // gc is non-null once this assertion has passed.
    ASSERT_TRUE(runner.until([&] { return (gc = e.findObjectOfType<GameControl>()) && gc->isStarted; }, 10));
    gun = e.findObjectOfType<GunControl>();
    ASSERT_NE(gun, nullptr);
  }
  Joystick& stickOf(PlayerSettings& p) { return *p.aprController->joystick; }
  // Pushes `who`'s stick towards `target` every frame until `done` holds.
  bool walkTo(PlayerSettings& who, const std::function<Vec3()>& target, const std::function<bool()>& done,
              float seconds) {
    Joystick& stick = stickOf(who);
    const bool reached = runner.until(
        [&] {
          // Checked before the target is asked for, so a walk that ends with its target destroyed
          // never steers by it.
          if (done()) return true;
          Vec3 d = target() - who.rootTransform->position();
          const float m = std::sqrt(d.x * d.x + d.z * d.z);
          // Height is ignored and the stick is pushed fully over: an offset of 3 in x and 4 in z
          // has length 5 and gives axes 0.6 and 0.8. Within a millimetre the last axes stay, which
          // avoids dividing by zero.
          if (m > 1e-3f) stick.setAxes(d.x / m, d.z / m);
          return false;
        },
        seconds);
    // Also reached on a timeout; otherwise the avatar would keep walking through whatever the test
    // waits for next.
    stick.setAxes(0, 0);
    return reached;
  }
};

TEST_F(SlicerField, AFruitComesInTurnsSolidAndPlayerOnesKnifeCutsItIntoHalves) {
  ASSERT_TRUE(runner.until([&] { return !gun->fruitsInTable.empty(); }, 5));
  gun->stopGun();
  // The reference turns null when the fruit is destroyed, and that is how this test notices the
  // cut. The plain pointer f dies with it, so each wait below tests the reference before reading
  // f.
  Ref<GameObject> fruit = gun->fruitsInTable.front();
  auto* f = fruit->getComponent<fruitControl>();
  EXPECT_TRUE(f->col->isTrigger()) << "it flies in through the wall";
  EXPECT_FALSE(f->inside);
  ASSERT_TRUE(runner.until([&] { return !fruit || f->inside; }, 3));
  ASSERT_TRUE(fruit) << "nobody stood under it";
  EXPECT_FALSE(f->col->isTrigger());
  // Wait for it to come to rest on the ground, then walk onto it.
  ASSERT_TRUE(runner.until([&] { return !fruit || (f->transform().position().y < 0.5f && f->rb->speed() < 0.5f); }, 5));
  ASSERT_TRUE(fruit);
  // The points and the halves are fetched now because the component holding them is gone after the
  // cut.
  const float points = f->sliceFill;
  Ref<GameObject> halves = f->slicedFruit;
  PlayerSettings& p1 = *gc->playerSettings1;
  ASSERT_TRUE(walkTo(p1, [&] { return fruit ? fruit->transform().position() : Vec3(0); }, [&] { return !fruit; }, 8));
  EXPECT_FLOAT_EQ(gc->sliceFill1, points);
  EXPECT_FLOAT_EQ(gc->sliceFill2, 0);
  ASSERT_TRUE(halves);
  EXPECT_TRUE(halves->activeInHierarchy()) << "the halves play out where it was cut";
  EXPECT_EQ(gun->fruitOnField, 0);
  runner.seconds(1);
  EXPECT_FALSE(halves) << "and are gone when their clip ends";
}

TEST_F(SlicerField, ABombKnocksAnAvatarDownAndChangesItsBarOnceThenItGetsUp) {
  gun->stopGun();
  auto* repo = e.findObjectOfType<ParticleRepo>();
  ASSERT_EQ(repo->bombs.size(), 2) << "the field stocks its bombs";
  PlayerSettings& p2 = *gc->playerSettings2;
  // Starting away from zero lets a loss show as well as a gain: a bomb worth -10 would have to
  // leave 40.
  gc->sliceFill2 = 50;
  // As a gun launches one, but dropped on player 2's head, already inside.
  GameObject* bomb = repo->getBomb();
  auto* b = bomb->getComponent<BombControl>();
  bomb->transform().setPosition(p2.rootTransform->position() + Vec3(0, 1.5f, 0));
  bomb->setActive(true);
  // The bomb did not come from the gun, so the gun's flag and count are set by hand. The hit must
  // undo both, which the checks below look for.
  gun->inBomb = true;
  ++gun->fruitOnField;
  b->waitInside();
  // A bomb is switched off and pooled rather than destroyed, so b can still be read afterwards.
  ASSERT_TRUE(runner.until([&] { return !bomb->activeSelf(); }, 2));
  EXPECT_FLOAT_EQ(gc->sliceFill2, 50 + b->sliceFill);
  EXPECT_TRUE(p2.isDead);
  EXPECT_TRUE(p2.aprController->isRagdolled);
  EXPECT_EQ(gun->fruitOnField, 0);
  EXPECT_FALSE(gun->inBomb);
  EXPECT_EQ(repo->bombs.size(), 2) << "back in the pool, once";
  runner.seconds(1);
  EXPECT_FLOAT_EQ(gc->sliceFill2, 50 + b->sliceFill);
  // Together with the second above this makes 3.5 s since the hit, half a second beyond the three
  // the avatar stays down.
  runner.seconds(2.5f);
  EXPECT_FALSE(p2.isDead) << "up again three seconds after the hit";
  EXPECT_FALSE(p2.aprController->isRagdolled);
}

TEST_F(SlicerField, AKnifeBreaksACrateAndThenKillsTheChickenThatRunsOut) {
  gun->stopGun();
  // The field shows one random set, or none; this one is shown by hand.
  Transform* setAt = gc->slicerGame->transform().find("BoxSet0");
  ASSERT_NE(setAt, nullptr);
  GameObject* set = &setAt->gameObject();
  set->setActive(true);
  ASSERT_GT(set->transform().childCount(), 0);
  // Both walks in this test end when a reference turns null, first the crate's and then the
  // chicken's.
  Ref<GameObject> crate = &set->transform().getChild(0)->gameObject();
  PlayerSettings& p1 = *gc->playerSettings1;
  auto chicken = [&]() -> chickenControl* { return e.findObjectOfType<chickenControl>(); };
  ASSERT_TRUE(walkTo(p1, [&] { return crate ? crate->transform().position() : Vec3(0); }, [&] { return !crate; }, 10));
  runner.frames(1);
  Ref<chickenControl> released = chicken();
  ASSERT_TRUE(released) << "the crate lets out a chicken";
  EXPECT_TRUE(released->canGetDamage) << "which the knife can kill at once";
  auto* repo = e.findObjectOfType<ParticleRepo>();
  // Counted after the crate broke, so the difference below comes from the chicken's death alone:
  // one effect has left the pool.
  const int feathers = repo->chickenParts.size();
  ASSERT_TRUE(walkTo(p1, [&] { return released ? released->transform().position() : Vec3(0); },
                     [&] { return !released; }, 10));
  EXPECT_EQ(repo->chickenParts.size(), feathers - 1);
}

}  // namespace
}  // namespace pd
