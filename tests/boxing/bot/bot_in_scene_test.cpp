// The computer boxer in "2_GameSceneBoxing", loaded headless against a
// player 1 who stands still.
#include <gtest/gtest.h>

#include <cstdio>

#include "boxing/blow_sensors.h"
#include "boxing/hit_controller.h"
#include "boxing/bot_controller.h"
#include "boxing/game_control.h"
#include "boxing/health_control.h"
#include "boxing/player_controller.h"
#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

using namespace pd;

namespace {

// Loads the boxing scene with the computer opponent switched on, lets it run for seven seconds,
// then prints the bot's left glove frame by frame. The only assertion is that the scene loads; the
// rest is output to be read. The bot is reached through the scene's match controller, so the
// lookups have to come after the load.
TEST(BotInScene, Diag) {
  HeadlessRunner run;
  Engine& e = run.engine();
  log::setPrintLevel(log::Level::Warning);
  registerScenes(e);
  // Stored before the load, so that the setting is already there when the scene is built.
  e.store().setInt(keys::inBot, 1);
  ASSERT_TRUE(run.load(scene_names::Boxing));
  run.frames(1);
  auto* gc = e.findObjectOfType<GameControlBoxing>();
  playerControllerBoxing* bot = gc->botPlayer2.get();
  BotControllerBoxing* brain = bot->botcontroller.get();
  run.seconds(7);
  for (int i = 0; i < 100; ++i) {
    // Single frames, so that a punch flag that is up only briefly still appears in the output.
    run.frames(1);
    auto* hc = bot->hitcontroller.get();
    // Glove position, hit count and the rival's body x share a line, so a rise in hits can be
    // matched to where both were.
    std::printf("f%d inPunch=%d arm=%d glove=%d gx=%.2f gy=%.2f gz=%.2f hits=%d p1body=%.2f\n", i, bot->inPunch, bot->randomArmint, hc->leftHand->inPunch, hc->leftHand->transform().position().x, hc->leftHand->transform().position().y, hc->leftHand->transform().position().z, hc->hitCount, gc->player1->ragdoll->position().x);
  }
  for (int i = 0; i < 0; ++i) {
    run.seconds(0.5f);
    std::printf("t=%.1f started=%d dist=%.2f min=%.2f punch=%d fwd=%d back=%d guard=%d low=%d grounded=%d x1=%.2f x2=%.2f st2=%.1f h1=%.0f lean=%d\n",
                0.5 * (i + 1), brain->isStarted, brain->whatDistance, brain->minDistance, brain->checkPunch,
                brain->forwardMove, brain->backwardMove, brain->inGuard, brain->inLowEnergy, brain->isGrounded,
                gc->player1->mainRigid->position().x, bot->mainRigid->position().x, gc->strength2,
                gc->player1->healthControl->health, bot->torqStateint);
  }
}

}  // namespace
