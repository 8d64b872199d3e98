// Bomb shapes and pickups: waking, guarding, blowing up, the fuse pitch,
// and which avatar a pickup's effect goes to.
#include <functional>

#include "minigames_first/finder/bomb_shape_control.h"
#include "minigames_first/finder/shape_bonus_control.h"
#include "platform/physics/rigidbody.h"
#include "scenes/avatar/party_avatar.h"
#include "tests/minigames_first/finder/finder_rules.h"

namespace pd::test {
namespace {

class Hazards : public FinderRules {
 protected:
  LightAvatar p1, p2, bot;
  void SetUp() override {
    FinderRules::SetUp();
    buildGroundFloor(e, Vec3(0), Vec3(30, 1, 30));
    p1 = avatar(1, Vec3(-4, 0, 0));
    p2 = avatar(2, Vec3(4, 0, 0));
    bot = avatar(2, Vec3(4, 0, 0), "Bot");
  }
  bombShapeControl* bomb(int topCounter) {
    bombShapeControl* b = buildBombShape(e, *field, Vec3(0), {p1.hub, p2.hub, bot.hub});
    b->topCounter = topCounter;
    return b;
  }
  // A shape of `side` in `who`'s hands.
  shapeMove* carriedBy(const LightAvatar& who, int side) {
    shapeMove* s = shape(side, 1, Vec3(0, 0, 2));
    s->onCollisionEnter(touchBy(*who.part));
    return s;
  }
};

TEST_F(Hazards, ABombWakesAtTheBumpAfterItsCountAndIsArmedASecondLater) {
  for (int top : {0, 2}) {
    SCOPED_TRACE("topCounter " + std::to_string(top));
    bombShapeControl* b = bomb(top);
    runner.frames(1);
    for (int bump = 1; bump <= top + 1; ++bump) {
      EXPECT_FALSE(b->isAwake);
      b->onCollisionEnter(touchBy(*p1.part));
      b->onCollisionEnter(touchBy(*p1.part));  // the same moment: one bump
      EXPECT_EQ(b->collisionCounter, bump);
      runner.seconds(0.25f);
    }
    EXPECT_FALSE(b->isAwake) << "waking";
    runner.seconds(0.8f);
    EXPECT_TRUE(b->isAwake);
    b->onCollisionEnter(touchBy(*p1.part));
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_TRUE(p1.hub->isDead);
    EXPECT_TRUE(p1.hub->inBomb);
    p1.hub->isDead = p1.hub->inBomb = false;
  }
}

// A guarded avatar neither bumps nor sets it off; a shape in someone's
// hands bumps it for its carrier; a delivered shape does nothing.
TEST_F(Hazards, GuardCarriedAndDeliveredShapes) {
  bombShapeControl* b = bomb(0);
  runner.frames(1);
  p1.hub->inGuard = true;
  b->onCollisionEnter(touchBy(*p1.part));
  EXPECT_EQ(b->collisionCounter, 0);
  shapeMove* held = carriedBy(p1, 1);
  ASSERT_TRUE(held->carried());
  b->onTriggerEnter(*held->boxCol);
  EXPECT_EQ(b->collisionCounter, 0) << "its carrier is guarded";

  shapeMove* placed = carriedBy(p2, 2);
  p2.hub->CheckShape(1, slot(2, 1));
  ASSERT_TRUE(placed->delivered);
  b->onTriggerEnter(*placed->boxCol);
  EXPECT_EQ(b->collisionCounter, 0);

  p1.hub->inGuard = false;
  b->onTriggerEnter(*held->boxCol);
  EXPECT_EQ(b->collisionCounter, 1);
  EXPECT_EQ(b->shapemove.get(), held);
  runner.seconds(1.1f);
  ASSERT_TRUE(b->isAwake);
  b->onTriggerEnter(*held->boxCol);
  EXPECT_TRUE(p1.hub->isDead) << "blown up through the shape it carries";
}

// Squared distances against the bands 100 > 36 > 9; a value on an edge
// keeps the last pitch, and so does player 1 beyond the farthest band.
TEST_F(Hazards, TheFusePitchFollowsTheNearerAvatarsBand) {
  bombShapeControl* b = bomb(0);
  b->bDist1 = 100;
  b->bDist2 = 36;
  b->bDist3 = 9;
  b->bPitch1 = 1;
  b->bPitch2 = 2;
  b->bPitch3 = 3;
  struct Case {
    float near1, near2;  // m from the bomb: player 1, player 2
    float pitch;
    bool targetsOne;
  };
  const Case cases[] = {{2, 20, 3, true},   {5, 20, 2, true},   {8, 20, 1, true},  {20, 2, 3, false},
                        {20, 5, 2, false},  {20, 15, 1, false}, {6, 20, 0.5f, true}, {12, 20, 0.5f, true}};
  const Vec3 at = b->transform().position();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.near1) + " / " + std::to_string(c.near2));
    p1.root().setPosition(at + Vec3(-c.near1, 0, 0));
    p2.root().setPosition(at + Vec3(c.near2, 0, 0));
    b->bombTimeSound->pitch = 0.5f;
    b->chooseTarget();
    EXPECT_EQ(b->targetTransform.get(), c.targetsOne ? &p1.root() : &p2.root());
    EXPECT_FLOAT_EQ(b->bombTimeSound->pitch, c.pitch);
  }
  // A downed target sends the chase to the other side.
  p1.root().setPosition(at + Vec3(-2, 0, 0));
  p1.hub->isDead = true;
  b->chooseTarget();
  EXPECT_EQ(b->targetTransform.get(), &p2.root());
}

struct RouteCase {
  const char* name;
  PickupKind kind;
  int toucher;        // 1, 2, or 3 / 4: a shape carried by player 1 / side 2
  bool againstComputer;
  int receiver;       // 0 none, 1 player 1, 2 player 2, 3 the computer
};

class PickupRouting : public Hazards, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(PickupRouting, TheEffectGoesWhereTheKindSays) {
  const RouteCase c = GetParam();
  ShapeBonusControl* pickup = buildPickup(e, *field, c.kind, {p1.hub, p2.hub, bot.hub});
  pickup->inBot = c.againstComputer;
  pickup->gameObject().setActive(true);
  const LightAvatar& sideTwo = c.againstComputer ? bot : p2;
  if (c.toucher == 1) pickup->onTriggerEnter(*p1.part);
  if (c.toucher == 2) pickup->onTriggerEnter(*sideTwo.part);
  if (c.toucher >= 3) {
    shapeMove* s = carriedBy(c.toucher == 3 ? p1 : sideTwo, c.toucher == 3 ? 1 : 2);
    pickup->onTriggerEnter(*s->boxCol);
  }
  if (c.receiver != 0) pickup->onTriggerEnter(*p1.part);  // a second touch finds it taken
  const LightAvatar* who[] = {&p1, &p2, &bot};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(who[i]->took(), c.receiver == i + 1 ? 1 : 0);
  }
  EXPECT_EQ(pickup->isCollided, c.receiver != 0);
}

const RouteCase kRoutes[] = {
    {"FreezeByPlayer1SlowsTheComputer", PickupKind::Freeze, 1, true, 3},
    {"FreezeByPlayer2SlowsPlayer1", PickupKind::Freeze, 2, false, 1},
    {"FreezeCarriedByPlayer1SlowsPlayer2", PickupKind::Freeze, 3, false, 2},
    {"FreezeCarriedByTheComputerSlowsPlayer1", PickupKind::Freeze, 4, true, 1},
    {"SpeedByPlayer1", PickupKind::Speed, 1, true, 1},
    {"SpeedByTheComputer", PickupKind::Speed, 2, true, 3},
    {"SpeedCarriedByPlayer2", PickupKind::Speed, 4, false, 2},
    {"GuardByPlayer2", PickupKind::Guard, 2, false, 2},
    {"GuardCarriedByPlayer1", PickupKind::Guard, 3, true, 1},
    {"HealthCarriedDoesNothing", PickupKind::Health, 3, false, 0},
};

INSTANTIATE_TEST_SUITE_P(Kinds, PickupRouting, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<RouteCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace pd::test
