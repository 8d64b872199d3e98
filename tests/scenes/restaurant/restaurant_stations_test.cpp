// Where the restaurant's stations stand and who reaches them, headless in
// "2_GameScene-2": hands that walk onto the burger stick fill a burger, and
// the automats lie where nobody's way to the stick or to an order area
// passes through them (a walk through one filled a drink nobody wanted).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_second/restaurant/area_control.h"
#include "minigames_second/restaurant/automat_control.h"
#include "minigames_second/restaurant/burger_control.h"
#include "minigames_second/restaurant/serving_stations.h"
#include "minigames_second/restaurant/wanderers.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "tests/scenes/restaurant/restaurant_scene.h"

using namespace pd;

namespace {

constexpr float kHands = 0.3f;  // the reach of a player's hands around the root

class RestaurantStations : public pd::testing::RestaurantScene {
 protected:
  void SetUp() override { load(/*onePlayer=*/false); }
};

// Floor rectangles on x and z.
struct Rect {
  float x0, z0, x1, z1;
  bool overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && z0 < o.z1 && o.z0 < z1; }
  Rect grown(float by) const { return {x0 - by, z0 - by, x1 + by, z1 + by}; }
  std::string text() const {
    return "[" + std::to_string(x0) + ", " + std::to_string(z0) + "]..[" + std::to_string(x1) + ", " +
           std::to_string(z1) + "]";
  }
};

Rect rectOf(const Collider& c) {
  const Bounds b = c.bounds();
  return {b.min().x, b.min().z, b.max().x, b.max().z};
}

TEST_F(RestaurantStations, HandsThatWalkOntoTheStickRideItAndFillABurger) {
  PlayerSettings* p1 = gc->playerSettingsBurger1.get();
  ASSERT_NE(p1, nullptr);
  auto* hands = dynamic_cast<automatControl*>(p1->automatControl.get());
  burgerStickControl* stick = floor->burgerStickControl.get();
  ASSERT_NE(hands, nullptr);
  ASSERT_NE(stick, nullptr);
  // Put the root just beside the stick, as a walk up to it would.
  const Vec3 at = stick->transform().position() + Vec3(0.4f, 0, 0);
  p1->rootTransform->setPosition(at);
  if (Rigidbody* rb = p1->rootRigid.get()) rb->setPosition(at);
  ASSERT_TRUE(run.until([&] { return p1->burgerSticked; }, 1)) << "the stick's reach met no hands";
  EXPECT_TRUE(stick->inAutomat);
  ASSERT_TRUE(run.until([&] { return hands->holding(); }, hands->orderFillTime + 1));
  EXPECT_EQ(hands->currentOrder, 3);
  EXPECT_TRUE(p1->hasBurger);
}

TEST_F(RestaurantStations, TheAutomatsLieClearOfTheStickAndOfEveryOrderArea) {
  burgerStickControl* stick = floor->burgerStickControl.get();
  ASSERT_NE(stick, nullptr);
  ASSERT_GT(stick->floorHalf.x, 0);
  ASSERT_GT(stick->floorHalf.y, 0);
  float reach = 0;
  for (SphereCollider* c : stick->gameObject().getComponentsInChildren<SphereCollider>())
    if (c->isTrigger() && c->gameObject().tag == "Puck") reach = std::max(reach, c->radius());
  ASSERT_GT(reach, 0) << "the stick has no reach";
  const Vec3 mid = stick->floorCentre;
  // Everywhere a player touching the stick can stand.
  const Rect wander = Rect{mid.x - stick->floorHalf.x, mid.z - stick->floorHalf.y, mid.x + stick->floorHalf.x,
                           mid.z + stick->floorHalf.y}
                          .grown(reach + kHands);
  int automats = 0;
  for (drinkControl* d : e.findObjectsOfType<drinkControl>()) {
    SCOPED_TRACE(d->gameObject().name);
    auto* zone = d->gameObject().getComponent<BoxCollider>();
    ASSERT_NE(zone, nullptr);
    ++automats;
    // Where a root must be for its hands to open the automat.
    const Rect opens = rectOf(*zone).grown(kHands);
    EXPECT_FALSE(opens.overlaps(wander)) << opens.text() << " meets the stick's riders at " << wander.text();
    for (areaControl* a : e.findObjectsOfType<areaControl>()) {
      SCOPED_TRACE("area " + std::to_string(a->whatArea));
      EXPECT_FALSE(rectOf(*zone).overlaps(rectOf(*a->gameObject().getComponent<BoxCollider>())));
    }
  }
  EXPECT_EQ(automats, 2);
}

}  // namespace
