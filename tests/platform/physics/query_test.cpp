/*
 * Casts rays and overlap spheres into small scenes and checks which colliders come back, in what
 * order and at what distance. Most tests share a stack of ground, tile and trigger zone on one
 * vertical line, so a single downward ray can be made to stop at any of them by mask, trigger flag
 * or length. Many queries follow a change with no step between, because a query must see the scene
 * as it stands at that moment. The last test does the same for flat boxes.
 */
#include <gtest/gtest.h>

#include "platform/physics/physics2d.h"
#include "tests/platform/physics/physics_fixture.h"

using namespace pd;
using pd::testing::PhysicsTest;

namespace {

// From y = 5 straight down, a ray meets the zone's top at 3.5, the tile's at 1.1 and the ground's
// at 0, at distances 1.5, 3.9 and 5. Only the ground is put on the added layer.
struct RayScene : PhysicsTest {
  GameObject* floor = nullptr;
  GameObject* tile = nullptr;
  GameObject* zone = nullptr;
  int groundLayer = -1;
  void SetUp() override {
    groundLayer = world.layers().add("Ground");
    floor = ground();
    floor->layer = groundLayer;
    tile = engine.createObject("tile");
    tile->transform().setPosition({0, 1, 0});
    tile->addComponent<BoxCollider>()->setSize({2, 0.2f, 2});
    zone = sphereTrigger("zone", {0, 3, 0}, 0.5f);
  }
};

TEST_F(RayScene, RaysRespectTheLayerMaskTriggersAndDistance) {
  struct Case {
    const char* label;
    int32_t mask;
    bool triggers;
    float maxDistance;
    const char* hit;  // nullptr: nothing
  };
  int32_t groundOnly = world.layers().maskFromNames({"Ground"});
  for (Case c : {Case{"default mask, triggers count", Layers::DefaultRaycastLayers, true, 100, "zone"},
                 Case{"triggers ignored", Layers::DefaultRaycastLayers, false, 100, "tile"},
                 Case{"ground layer only", groundOnly, true, 100, "Ground"},
                 Case{"too short", Layers::DefaultRaycastLayers, true, 1.0f, nullptr}}) {
    // The direction has length 2 on purpose of the check: the reach is counted in world units, not
    // in multiples of the direction. With a limit of 1 the ray ends at y = 4, short of the zone;
    // scaled by 2 it would end at 3 and hit.
    auto hit = world.raycast({0, 5, 0}, {0, -2, 0}, c.maxDistance, c.mask, c.triggers);
    if (!c.hit) {
      EXPECT_FALSE(hit) << c.label;
      continue;
    }
    ASSERT_TRUE(hit) << c.label;
    EXPECT_EQ(hit->collider->gameObject().name, c.hit) << c.label;
    EXPECT_NEAR(hit->normal.y, 1, 1e-3f) << c.label;
  }
  auto toGround = world.raycast({0, 5, 0}, {0, -1, 0}, 100, groundOnly);
  ASSERT_TRUE(toGround);
  EXPECT_NEAR(toGround->distance, 5, 1e-3f);
  EXPECT_NEAR(toGround->point.y, 0, 1e-3f);
}

TEST_F(RayScene, IgnoreRaycastLayerAndTheStartingColliderAreMissed) {
  tile->layer = Layers::IgnoreRaycast;
  // Triggers are off, which rules out the zone, and the default mask leaves out the tile's new
  // layer, so the ground is the first thing left.
  auto hit = world.raycast({0, 5, 0}, {0, -1, 0}, 100, Layers::DefaultRaycastLayers, false);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, "Ground") << "a layer change applies to the next query";
  auto fromInside = world.raycast({0, 3, 0}, {0, 1, 0});
  EXPECT_FALSE(fromInside) << "a ray does not hit the trigger it starts in";
}

TEST_F(RayScene, RaycastAllListsEveryHitNearestFirst) {
  auto hits = world.raycastAll({0, 5, 0}, {0, -1, 0});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->gameObject().name, "zone");
  EXPECT_EQ(hits[1].collider->gameObject().name, "tile");
  EXPECT_EQ(hits[2].collider->gameObject().name, "Ground");
}

// A body's colliders may sit on other layers than the body; the mask
// applies to each collider.
TEST_F(RayScene, MaskedRaysFindCollidersByTheirOwnLayerInsideABody) {
  GameObject* cart = engine.createObject("cart");
  cart->transform().setPosition({5, 1, 0});
  cart->addComponent<BoxCollider>();
  cart->addComponent<Rigidbody>()->setKinematic(true);
  GameObject* wheel = engine.createObject("wheel", &cart->transform());
  wheel->layer = groundLayer;
  // The wheel's centre lies at y = 0.3 and its top at 0.5, level with the underside of the cart's
  // box. A masked ray must pass the whole box to reach it, and must still stop before the ground,
  // which is on the same layer.
  wheel->transform().setLocalPosition({0, -0.7f, 0});
  wheel->addComponent<SphereCollider>()->setRadius(0.2f);
  steps(1);
  auto hit = world.raycast({5, 4, 0}, {0, -1, 0}, 100, world.layers().maskFromNames({"Ground"}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, "wheel");
  EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f) << "through the cart's own box";
  auto any = world.raycast({5, 4, 0}, {0, -1, 0});
  ASSERT_TRUE(any);
  EXPECT_EQ(any->collider->gameObject().name, "cart");
}

// Queries skip the search for moved colliders while nothing that carries
// one has moved; every kind of move that does carry one must still show.
TEST_F(RayScene, RaysSeeEveryMoveThatCarriesAColliderWithinTheFrame) {
  // Triggers are left out, so the zone can't be the answer. No step is taken here, so a stale
  // collider position would show as a wrong name.
  auto hitName = [&](float x) {
    auto hit = world.raycast({x, 4, 0}, {0, -1, 0}, 100, Layers::DefaultRaycastLayers, false);
    return hit ? hit->collider->gameObject().name : std::string("nothing");
  };
  GameObject* rig = engine.createObject("rig");
  rig->transform().setPosition({10, 0, 0});
  GameObject* arm = engine.createObject("arm", &rig->transform());
  GameObject* marker = engine.createObject("marker", &rig->transform());
  GameObject* hand = engine.createObject("hand", &arm->transform());
  hand->transform().setLocalPosition({0, 1, 0});
  hand->addComponent<BoxCollider>()->setSize({1, 0.2f, 1});
  steps(1);
  // The count covers the whole subtree: the rig has one through its grandchild, the marker none.
  // It must stay right through each change below, since it tells whether a move can matter to
  // queries.
  EXPECT_EQ(rig->transform().physicsBelow(), 1);
  EXPECT_EQ(marker->transform().physicsBelow(), 0);
  EXPECT_EQ(hitName(10), "hand");

  marker->transform().setPosition({-10, 0, 0});  // carries no collider
  EXPECT_EQ(hitName(10), "hand");
  rig->transform().setPosition({15, 0, 0});  // the grandparent
  EXPECT_EQ(hitName(10), "Ground");
  EXPECT_EQ(hitName(15), "hand");
  // The box's half width grows from 0.5 to 1.5 and it now spans x = 13.5 to 16.5, so a ray at 16.2
  // hits only if the scale has reached the collider.
  arm->transform().setLocalScale({3, 1, 3});  // the parent grows the box
  EXPECT_EQ(hitName(16.2f), "hand");

  GameObject* far = engine.createObject("far");
  far->transform().setPosition({-10, 0, 0});
  // With false the hand keeps its local position (0, 1, 0) and so jumps to x = -10 under its new
  // parent. The count must move with it from one chain of ancestors to the other.
  hand->transform().setParent(&far->transform(), false);
  EXPECT_EQ(rig->transform().physicsBelow(), 0);
  EXPECT_EQ(far->transform().physicsBelow(), 1);
  EXPECT_EQ(hitName(15), "Ground");
  EXPECT_EQ(hitName(-10), "hand");
  far->transform().setPosition({-20, 0, 0});
  EXPECT_EQ(hitName(-20), "hand");

  GameObject* copy = engine.instantiate(*far);
  steps(1);
  EXPECT_EQ(copy->transform().physicsBelow(), 1);
  copy->transform().setPosition({20, 0, 0});
  EXPECT_EQ(hitName(20), "hand");

  hand->setActive(false);
  EXPECT_EQ(far->transform().physicsBelow(), 0);
  EXPECT_EQ(hitName(-20), "Ground");
  // Switched on and moved with no step between, so the count has to be restored at once for the
  // move to be noticed.
  hand->setActive(true);
  far->transform().setPosition({-25, 0, 0});
  EXPECT_EQ(hitName(-25), "hand");

  // Destroying a subtree takes its count off the ancestors.
  GameObject* holder = engine.createObject("holder", &far->transform());
  engine.createObject("cup", &holder->transform())->addComponent<SphereCollider>();
  EXPECT_EQ(far->transform().physicsBelow(), 2);
  engine.destroy(holder);
  // Destruction waits for the end of the frame, so the count is read only after a step.
  steps(1);
  EXPECT_EQ(far->transform().physicsBelow(), 1);
  engine.destroy(far);
  steps(1);
  EXPECT_EQ(hitName(-25), "nothing") << "the ground ends at -20";
}

TEST_F(RayScene, OverlapSphereFindsCollidersInsideByMaskAndTriggerFlag) {
  // The sphere spans y = -0.5 to 3.5 and so touches the ground, the tile and the zone; without
  // triggers two remain, and with the ground's mask one.
  auto all = world.overlapSphere({0, 1.5f, 0}, 2);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->gameObject().name, "Ground");  // creation order
  EXPECT_EQ(world.overlapSphere({0, 1.5f, 0}, 2, Layers::AllLayers, false).size(), 2u);
  EXPECT_EQ(world.overlapSphere({0, 1.5f, 0}, 2, world.layers().maskFromNames({"Ground"})).size(), 1u);
  EXPECT_TRUE(world.overlapSphere({10, 10, 10}, 1).empty());
}

TEST_F(PhysicsTest, Raycast2DHitsTheNearestBoxAndStartsInsideAtZero) {
  auto make = [&](const char* name, Vec2 pos, Vec2 size) {
    GameObject* g = engine.createObject(name);
    g->transform().setPosition({pos, 0});
    g->addComponent<BoxCollider2D>()->size = size;
  };
  make("near", {3, 0}, {1, 1});
  make("far", {6, 0}, {1, 1});
  // The boxes span x = 2.5 to 3.5 and 5.5 to 6.5, both within 0.5 of y = 0. A ray from the origin
  // therefore hits at 2.5, a limit of 2 falls short, and a ray along y = 2 passes above both.
  steps(1);
  auto hit = world.raycast2D({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, "near");
  EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
  auto inside = world.raycast2D({6, 0.2f}, {0, 1});
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->collider->gameObject().name, "far");
  EXPECT_EQ(inside->distance, 0);
  EXPECT_FALSE(world.raycast2D({0, 2}, {1, 0}));
  EXPECT_FALSE(world.raycast2D({0, 0}, {1, 0}, 2.0f));
}

}  // namespace
