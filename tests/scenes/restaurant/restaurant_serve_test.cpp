// The restaurant field in "2_GameScene-2", headless: customers ride the belt
// loop and order, the computer fills and serves them, and a hit fells the
// customer and fills the thrower's bar.
#include <gtest/gtest.h>

#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "minigames_second/restaurant/area_control.h"
#include "minigames_second/restaurant/automat_control.h"
#include "minigames_second/restaurant/bant_control.h"
#include "minigames_second/restaurant/burger_bot_controller.h"
#include "minigames_second/restaurant/burger_control.h"
#include "minigames_second/restaurant/customer_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tests/scenes/restaurant/restaurant_scene.h"

using namespace pd;

namespace {

using RestaurantField = pd::testing::RestaurantScene;

// The computer fills at a station, walks to its customer's area and throws:
// the customer falls off the belt, out of every list, and the computer's bar
// grows by one item's points.
TEST_F(RestaurantField, TheComputerServesACustomer) {
  load(true);
  ASSERT_TRUE(run.until([&] { return gc->sliceFill2 > 0; }, 60));
  EXPECT_FLOAT_EQ(gc->sliceFill2, 34);
  EXPECT_FLOAT_EQ(gc->sliceFill1, 0);
  int served = 0;
  for (const auto& ride : floor->spawnedBantControls) {
    if (!ride->orderTaken) continue;
    ++served;
    EXPECT_FALSE(ride->onBant);
    EXPECT_TRUE(ride->customerControl->isOff);
    EXPECT_EQ(ride->customerControl->whatOrder, 0);
    for (int kind = 1; kind <= 3; ++kind) {
      for (const auto& c : *floor->customersOf(kind)) EXPECT_NE(c.get(), ride->customerControl.get());
    }
  }
  EXPECT_EQ(served, 1);
  EXPECT_EQ(floor->currentCustomerCount, static_cast<int>(floor->spawnedBantControls.size()) - served);
}

// A cap that is not above the minimum is the minimum.
TEST_F(RestaurantField, ABadCustomerCapIsTheMinimum) {
  log::setPrintLevel(log::Level::Error);
  registerScenes(e);
  e.store().setInt(keys::whatGame, 12);
  ASSERT_TRUE(run.load(scene_names::Game2));
  burgerControl* b = e.findObjectOfType<GameControl>()->burgerControl.get();
  b->customerCountMin = 4;
  b->customerCountMax = 2;
  b->start();
  EXPECT_EQ(b->maxCustomerCount, 4);
}

}  // namespace
