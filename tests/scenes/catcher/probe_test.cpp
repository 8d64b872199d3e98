/*
 * Plays a minute of game 5 headless, a scripted player against the computer with seed 1, and
 * prints when either side picks up a chicken and when a score bar changes. Once the round has
 * started, the loop runs a frame, lets the driver act and compares the state with the frame
 * before. Beyond the set-up it asserts nothing; its result is the printed log.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "minigames_first/catcher/chicken_move.h"
#include "minigames_first/catcher/chicken_bot_controller.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/input/joystick.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/navigation_world.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tools/autoplay/autoplay_driver.h"

namespace pd {
TEST(Probe, Look) {
  log::setPrintLevel(log::Level::Warning);
  HeadlessRunner runner;
  Engine& e = runner.engine();
  registerScenes(e);
  AutoplayOptions options;
  options.game = 5;
  options.againstComputer = true;
  options.seed = 1;
  AutoplayDriver driver(e, options);
  ASSERT_TRUE(driver.begin());
  GameControl* gc = nullptr;
  ASSERT_TRUE(runner.until([&] { return (gc = e.findObjectOfType<GameControl>()) && gc->isStarted; }, 10));
  float b1 = 0, b2 = 0, t = 0; int pickups1 = 0, pickups2 = 0; bool h1 = false, h2 = false;
  // 60 * 60 frames at 1/60 s each make one minute. The clock also runs through frames skipped
  // below, so printed times count from the first round's start.
  for (int f = 0; f < 60 * 60; ++f) {
    runner.frames(1); driver.afterFrame(0); t += 1.0f / 60;
    if (!gc || !gc->isStarted) { gc = e.findObjectOfType<GameControl>(); continue; }
    auto* p1 = gc->playerSettings1.get(); auto* b = gc->botPlayerSettings.get();
    if (!p1 || !b) continue;
    // `h1` and `h2` hold the previous frame's state, so a carry prints once, at the frame it
    // begins.
    if (p1->inHand && !h1) { printf("%.2f p1 pick at (%.1f %.1f)\n", t, p1->rootTransform->position().x, p1->rootTransform->position().z); }
    if (b->inHand && !h2) { printf("%.2f bot pick at (%.1f %.1f)\n", t, b->rootTransform->position().x, b->rootTransform->position().z); }
    h1 = p1->inHand; h2 = b->inHand;
    // Exact float comparison works here because `b1` and `b2` are plain copies of the bars from
    // the last frame examined.
    if (gc->sliceFill1 != b1 || gc->sliceFill2 != b2) printf("%.2f bars %.0f %.0f\n", t, gc->sliceFill1, gc->sliceFill2);
    b1 = gc->sliceFill1; b2 = gc->sliceFill2;
  }
  (void)pickups1; (void)pickups2;
}
}
