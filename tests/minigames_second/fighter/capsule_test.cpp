// A capsule on the real field: its button and keys, the leap's direction
// from either wall, sticking to a wall, and the bonus.
#include <algorithm>
#include <string>

#include "minigames_second/fighter/fighter_bonus_control.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "tests/minigames_second/fighter/fighter_round.h"

namespace pd::testing {
namespace {

using Capsule = FighterRound;

// What the capsule leaps along: the aim's forward from the left wall, its
// reverse from the right wall.
Vec3 expectedLeap(const figthCapsuleControl& c) {
  const Vec3 f = c.forceDirection->forward();
  return (c.whatWall == 1 ? f : -f) * c.currentForce;
}

TEST_F(Capsule, EachWallLeapsTowardsTheFieldAlongItsAim) {
  struct Case {
    int side;
    KeyCode key;
  };
  for (Case c : {Case{1, KeyCode::Space}, Case{2, KeyCode::Return}}) {
    SCOPED_TRACE("player " + std::to_string(c.side));
    ASSERT_TRUE(begin());
    figthCapsuleControl& capsule = c.side == 1 ? *one : *two;
    ASSERT_EQ(capsule.whatWall, c.side);
    // Held for a third of a second: the aim has swung up from its rest.
    input::press(c.key);
    runner.seconds(0.35f);
    EXPECT_TRUE(capsule.inPress);
    EXPECT_TRUE(capsule.isSticked);
    const Vec3 leap = expectedLeap(capsule);
    input::release(c.key);
    runner.frames(1);
    EXPECT_FALSE(capsule.isSticked);
    EXPECT_TRUE(capsule.inFly);
    runner.frames(1);
    const Vec3 v = body(capsule).velocity();
    EXPECT_NEAR(v.x, leap.x, 0.3f);
    EXPECT_NEAR(v.y, leap.y, 0.5f);
    EXPECT_GT(leap.y, 0) << "upwards";
    EXPECT_GT(leap.x * (c.side == 1 ? 1 : -1), 0) << "towards the other wall";
  }
}

// The on-screen button: a release needs a press first, and a held button
// that is let go leaps once.
TEST_F(Capsule, TheButtonLeapsOnceOnReleaseAndNeverWithoutAPress) {
  ASSERT_TRUE(begin());
  one->KeyForceCodePasif();
  runner.frames(3);
  EXPECT_TRUE(one->isSticked) << "a release without a press";
  one->KeyForceCodeActive();
  runner.frames(10);
  EXPECT_TRUE(one->inPress);
  EXPECT_TRUE(one->isSticked);
  one->KeyForceCodePasif();
  runner.frames(1);
  EXPECT_FALSE(one->isSticked);
  EXPECT_EQ(one->KeyForceKeyCode, 0);
  // Input while flying does nothing.
  one->KeyForceCodeActive();
  runner.frames(2);
  EXPECT_FALSE(one->inPress);
}

// For 0.4 s after a leap a wall does not hold the capsule; after that it does.
TEST_F(Capsule, AWallHoldsALeapOnlyAfterFourTenthsOfASecond) {
  ASSERT_TRUE(begin());
  GameObject* wall = e.findByName("RightWall");
  ASSERT_NE(wall, nullptr);
  Collision touch;
  touch.gameObject = wall;
  ContactPoint p;
  p.normal = vec3::left;
  touch.contacts.push_back(p);
  tapKey(KeyCode::Space);
  ASSERT_TRUE(one->inFly);
  runner.seconds(0.2f);
  one->onCollisionEnter(touch);
  EXPECT_FALSE(one->isSticked);
  EXPECT_EQ(one->whatWall, 1);
  runner.seconds(0.25f);
  one->onCollisionEnter(touch);
  EXPECT_TRUE(one->isSticked);
  EXPECT_EQ(one->whatWall, 2);
  EXPECT_TRUE(body(*one).isKinematic());
  EXPECT_EQ(one->scaleTransform->localScale(), one->rightScale);
}

// Fire makes the taker leap harder, ice makes the other side leap weaker,
// each for bonusTime, and the bonus is gone once taken.
TEST_F(Capsule, FireStrengthensTheTakerAndIceWeakensTheOtherSideForAWhile) {
  struct Case {
    int kind;
    bool takerChanges;
  };
  for (Case c : {Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.kind == 1 ? "fire" : "ice");
    ASSERT_TRUE(begin());
    fighterBonusControl& bonus = *referee->bonusControl;
    referee->waitBonus();
    runner.frames(1);
    ASSERT_TRUE(bonus.gameObject().activeInHierarchy());
    bonus.whatBonus = c.kind;
    Collider* zone = bonus.transform().find("BonusTrigger")->gameObject().getComponent<Collider>();
    one->onTriggerEnter(*zone);
    EXPECT_FALSE(bonus.gameObject().activeInHierarchy());
    EXPECT_EQ(one->currentForce, c.takerChanges ? one->fireForce : one->force);
    EXPECT_EQ(two->currentForce, c.takerChanges ? two->force : two->iceForce);
    runner.seconds(one->bonusTime + 0.1f);
    EXPECT_EQ(one->currentForce, one->force);
    EXPECT_EQ(two->currentForce, two->force);
  }
}

// Once shown, the bonus flies on its wing beats, never faster than maxVel,
// and turns back at each side wall.
TEST_F(Capsule, TheBonusFliesOnItsWingBeatsAndTurnsAtTheSideWalls) {
  ASSERT_TRUE(begin());
  fighterBonusControl& bonus = *referee->bonusControl;
  // Both capsules low on their walls, out of its way.
  place(*one, referee->fighterMain1->position() + Vec3(0, one->groundHeightBorder, 0));
  place(*two, referee->fighterMain2->position() + Vec3(0, two->groundHeightBorder, 0));
  referee->waitBonus();
  const float y = bonus.transform().position().y;
  int turns = 0, direct = -1;
  float fastest = 0;
  for (int frame = 0; frame < 60 * 30 && turns < 2; ++frame) {
    runner.frames(1);
    if (direct >= 0 && bonus.whatDirect != direct) ++turns;
    direct = bonus.whatDirect;
    fastest = std::max(fastest, bonus.bonusRb->speed());
  }
  EXPECT_EQ(turns, 2) << "it flies from wall to wall";
  EXPECT_TRUE(bonus.gameObject().activeInHierarchy()) << "nobody took it";
  EXPECT_GT(fastest, 0.5f * bonus.maxVel);
  EXPECT_LE(fastest, bonus.maxVel + bonus.bonusForce);
  EXPECT_NEAR(bonus.transform().position().y, y, 1e-3f) << "level flight";
}

}  // namespace
}  // namespace pd::testing
