// The belt loop and the wandering stick, headless in "2_GameScene-2": riders
// keep to the middle of the belts as they turn the corners, and nothing the
// walls turn leaves the floor.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "frontend/looks/skin_control.h"
#include "minigames_second/restaurant/customer_control.h"
#include "minigames_second/restaurant/bant_control.h"
#include "minigames_second/restaurant/burger_control.h"
#include "minigames_second/restaurant/wanderers.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/world.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/restaurant/restaurant_field.h"
#include "tests/scenes/restaurant/restaurant_scene.h"
#include "scenes/scene_names.h"

using namespace pd;

namespace {

// How far a point on the floor lies from the belt loop's centre line.
float offLoop(const Vec3& p, const RestaurantLayout& l) {
  const float dx = std::abs(std::abs(p.x) - l.belt.x), dz = std::abs(std::abs(p.z) - l.belt.y);
  const bool alongSides = std::abs(p.z) <= l.belt.y, alongEnds = std::abs(p.x) <= l.belt.x;
  if (alongSides && alongEnds) return std::min(dx, dz);
  if (alongSides) return dx;
  if (alongEnds) return dz;
  return std::hypot(dx, dz);
}

// Riders are driven along the belt they turned onto and never slide into the
// rails or counters: every unserved rider heads along a belt and stays on it
// through a minute of play, corners included.
TEST(RestaurantRide, RidersKeepToTheBeltsThroughTheCorners) {
  log::setPrintLevel(log::Level::Warning);
  HeadlessRunner run;
  Engine& e = run.engine();
  registerScenes(e);
  e.store().setInt(keys::whatGame, 12);
  e.store().setInt(keys::inBot, 1);
  ASSERT_TRUE(run.load(scene_names::Game2));
  GameControl* gc = e.findObjectOfType<GameControl>();
  ASSERT_NE(gc, nullptr);
  burgerControl* floor = gc->burgerControl.get();
  ASSERT_NE(floor, nullptr);
  const RestaurantLayout l;
  int corners = 0;
  std::vector<Vec3> lastHeading;
  for (int second = 1; second <= 60 && !gc->inDead; ++second) {
    run.seconds(1);
    lastHeading.resize(floor->spawnedBantControls.size(), Vec3(0));
    for (size_t i = 0; i < floor->spawnedBantControls.size(); ++i) {
      const bantControl* ride = floor->spawnedBantControls[i].get();
      if (!ride || ride->orderTaken || !ride->onBant) continue;
      SCOPED_TRACE("rider " + std::to_string(i + 1) + " at " + std::to_string(second) + " s");
      const Vec3 v = ride->forceVector;
      EXPECT_NEAR(std::abs(v.x) + std::abs(v.z), 1, 1e-3f) << "heading (" << v.x << ", " << v.z << ")";
      EXPECT_LT(offLoop(ride->transform().position() - l.onFloor(0, 0), l), l.beltWidth * 0.5f);
      if (lastHeading[i] != Vec3(0) && dot(lastHeading[i], v) < 0.5f) ++corners;
      lastHeading[i] = v;
    }
  }
  EXPECT_GE(corners, 2) << "no rider was seen turning a corner";
}

// A rider pushed to either edge of its belt still meets the turn zone just
// past the corner's centre line, at every corner: a zone lying crosswise let
// edge riders run on into the rails and stall the round.
using RestaurantTurns = pd::testing::RestaurantScene;

TEST_F(RestaurantTurns, EveryTurnZoneSpansTheWholeBeltItMeets) {
  load(true);
  const RestaurantLayout l;
  const Vec3 corners[] = {l.onFloor(-l.belt.x, -l.belt.y), l.onFloor(l.belt.x, -l.belt.y),
                          l.onFloor(l.belt.x, l.belt.y), l.onFloor(-l.belt.x, l.belt.y)};
  const Vec3 arrivals[] = {Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(-1, 0, 0)};
  PhysicsWorld& physics = e.module<PhysicsWorld>();
  for (int i = 0; i < 4; ++i) {
    const Vec3 across(std::abs(arrivals[i].z), 0, std::abs(arrivals[i].x));
    for (float edge : {-0.45f, 0.0f, 0.45f}) {
      SCOPED_TRACE("corner " + std::to_string(i + 1) + ", " + std::to_string(edge) + " of the belt across");
      const Vec3 at = corners[i] + arrivals[i] * 0.3f + across * (edge * l.beltWidth) + Vec3(0, l.rootHeight, 0);
      bool turns = false;
      for (Collider* c : physics.overlapSphere(at, 0.05f)) turns = turns || c->gameObject().tag == "Barrel";
      EXPECT_TRUE(turns);
    }
  }
}

// A contact normal with a slope (a counter's top edge) turns a wanderer on
// the floor only; a normal straight up leaves its way as it was.
TEST(RestaurantRide, WallsTurnTheStickOnTheFloorOnly) {
  HeadlessRunner run;
  Engine& e = run.engine();
  auto* stick = e.createObject("BurgerStick")->addComponent<burgerStickControl>();
  const struct {
    const char* name;
    Vec3 normal, expected;
  } cases[] = {
      {"flat wall ahead", Vec3(-1, 0, 0), Vec3(-1, 0, 0)},
      {"counter edge, sloped", Vec3(-1, 1, 0), Vec3(-1, 0, 0)},
      {"counter top", Vec3(0, 1, 0), Vec3(1, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    stick->moveDirect = Vec3(1, 0, 0);
    stick->bounce(c.normal, 0);
    EXPECT_NEAR(stick->moveDirect.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(stick->moveDirect.y, 0, 1e-5f);
    EXPECT_NEAR(stick->moveDirect.z, c.expected.z, 1e-5f);
  }
  // Past the floor's edge it is put back and heads inwards.
  stick->floorCentre = Vec3(0);
  stick->floorHalf = Vec2(2, 1);
  stick->moveDirect = Vec3(0.6f, 0, 0.8f);
  Vec3 at(2.5f, 0, 1.5f);
  stick->keepOnFloor(at);
  EXPECT_EQ(at, Vec3(2, 0, 1));
  EXPECT_LT(stick->moveDirect.x, 0);
  EXPECT_LT(stick->moveDirect.z, 0);
}

}  // namespace

namespace {

// Each customer draws its own look as it first comes onto the floor, rather
// than all wearing the computer's.
TEST_F(RestaurantTurns, CustomersComeOnWearingADrawnLook) {
  load(true);
  run.seconds(8);
  std::set<int> looks;
  for (const Ref<bantControl>& ride : floor->spawnedBantControls) {
    if (!ride || !ride->customerControl) continue;
    const auto* look = ride->customerControl->gameObject().getComponent<SkinControl>();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->targetMat) << "customer look " << look->whatSkin << " was not applied";
    EXPECT_LT(look->whatSkin, 17);
    looks.insert(look->whatSkin);
  }
  EXPECT_GE(looks.size(), 2u);
}

}  // namespace
