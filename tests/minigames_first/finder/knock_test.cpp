// A shape knocked out of its carrier's hands: it flies, is out of reach for
// a second and walks again once it has slowed down.
#include "core/avatar/flat.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/navigation_world.h"
#include "platform/physics/rigidbody.h"
#include "scenes/avatar/party_avatar.h"
#include "tests/core/carry/carry_fixture.h"
#include "tests/minigames_first/finder/finder_rules.h"

namespace pd::test {
namespace {

class Knock : public FinderRules {
 protected:
  Carrier carrier;
  void SetUp() override {
    FinderRules::SetUp();
    buildGroundFloor(e, Vec3(0), Vec3(30, 1, 30));
    NavigationWorld& nav = e.module<NavigationWorld>();
    nav.addWalkableBox(Vec3(0, -0.25f, 0), Vec3(8, 0.25f, 5));
    ASSERT_TRUE(nav.bake(layout.bake));
    carrier = spawnCarrier(e, 8, Vec3(-3, 0, 0));
    PlayerSettings& h = *carrier.hub;
    GameObject* hold = e.createObject("ShapeHold", &carrier.root());
    hold->transform().setLocalPosition(Vec3(0, 0, 0.5f));
    h.shapeHoldPos = &hold->transform();
    h.shapeMainParent = field;
    h.centerPos = &e.createObject("Centre", field)->transform();
    h.shapeFreeForce = 1;
    runner.frames(2);
  }
  shapeMove* held() {
    shapeMove* s = shape(1, 1, Vec3(-3, 0, 1));
    runner.frames(1);
    carrier.hub->setShapeUp(&s->transform(), 1);
    s->inHand = true;
    return s;
  }
};

// A bomb drops it towards the field's centre, a rocket along the carrier's
// facing; either way it flies at once.
TEST_F(Knock, BothDropsThrowTheShapeTheirWay) {
  struct Case {
    const char* name;
    bool rocket;
  };
  // The rocket first: the carrier still stands and faces along +z.
  for (const Case& c : {Case{"rocket", true}, Case{"bomb", false}}) {
    SCOPED_TRACE(c.name);
    carrier.hub->isDead = carrier.hub->isWinner = false;
    shapeMove* s = held();
    const Vec3 way = c.rocket ? flat(carrier.root().forward()) : flat(Vec3(0) - carrier.root().position());
    if (c.rocket)
      carrier.hub->shapeRocketHit(carrier.root().position() + Vec3(0, 0, -1), Vec3(0, 0, 1));
    else
      carrier.hub->shapeBombHit(carrier.root().position() + Vec3(0, 0, -1));
    EXPECT_TRUE(s->inFreeForce);
    EXPECT_FALSE(s->rb->isKinematic());
    runner.frames(1);
    EXPECT_TRUE(s->inFreeForce) << "not reset before the knock has landed";
    runner.seconds(0.05f);
    EXPECT_GT(dot(s->rb->velocity(), way), 0.5f);
    s->gameObject().setActive(false);
  }
}

TEST_F(Knock, AKnockedShapeIsPickableASecondLaterAndWalksOnceSlow) {
  shapeMove* s = held();
  carrier.hub->shapeBombHit(carrier.root().position() + Vec3(0, 0, -1));
  runner.seconds(0.9f);
  EXPECT_TRUE(s->inHand) << "out of reach for a second";
  runner.seconds(0.2f);
  EXPECT_FALSE(s->inHand);
  ASSERT_TRUE(runner.until([&] { return !s->inFreeForce; }, 5));
  EXPECT_LT(length(s->rb->velocity()), 0.2f);
  EXPECT_TRUE(s->rb->isKinematic());
  EXPECT_TRUE(s->agent->enabled());
  EXPECT_FALSE(s->trailGame->activeSelf());
  runner.seconds(0.3f);
  EXPECT_TRUE(s->inMove) << "wandering again";
}

}  // namespace
}  // namespace pd::test
