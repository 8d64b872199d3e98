/*
 * Brings a burger round up to its start for tests that derive from the fixture: load() stores the
 * mode, opens the scene, finds the match and its floor, then waits, so gc and floor stay null
 * until it has run.
 */
#pragma once
// "2_GameScene-2" loaded headless for the restaurant, until its round starts.
#include <gtest/gtest.h>

#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "minigames_second/restaurant/burger_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

namespace pd::testing {

class RestaurantScene : public ::testing::Test {
 protected:
  HeadlessRunner run;
  // Initialised from run, so it must stay declared below it.
  Engine& e = run.engine();
  GameControl* gc = nullptr;
  burgerControl* floor = nullptr;

  // A failed ASSERT leaves load() only, not the test body that called it.
  void load(bool onePlayer) {
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    e.store().setInt(keys::whatGame, 12);
    e.store().setInt(keys::inBot, onePlayer ? 1 : 0);
    ASSERT_TRUE(run.load(scene_names::Game2));
    gc = e.findObjectOfType<GameControl>();
    ASSERT_NE(gc, nullptr);
    floor = gc->burgerControl.get();
    ASSERT_NE(floor, nullptr);
    ASSERT_TRUE(run.until([&] { return gc->isStarted; }, 8));
  }
};

}  // namespace pd::testing
