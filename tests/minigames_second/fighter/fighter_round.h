#pragma once
// A fighter round loaded headless in the real second party scene, played
// up to the end of the intro, with handles on the referee and the capsules
// and a few ways to set up a moment of play.
#include <gtest/gtest.h>

#include <functional>

#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "minigames_second/fighter/fighter_control.h"
#include "minigames_second/fighter/figth_capsule_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/input/input_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/time/time.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

namespace pd::testing {

class FighterRound : public ::testing::Test {
 protected:
  HeadlessRunner runner;
  Engine& e = runner.engine();
  GameControl* gc = nullptr;
  fighterControl* referee = nullptr;
  figthCapsuleControl* one = nullptr;  // player 1's capsule
  figthCapsuleControl* two = nullptr;  // side 2's: player 2's, or the computer's

  // Loads the round and plays the intro; false when play never began.
  bool begin(bool againstComputer = false) {
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    e.store().setInt(keys::whatGame, 14);
    e.store().setInt(keys::inBot, againstComputer ? 1 : 0);
    e.store().setString("platform.ads.fill", "never");  // resuming from pause shows no advert
    if (!runner.load(scene_names::Game2)) return false;
    if (!runner.until([&] { return (gc = e.findObjectOfType<GameControl>()) && gc->isStarted; }, 15)) return false;
    referee = gc->fighterControl.get();
    if (!referee) return false;
    one = referee->capsule(1);
    two = referee->capsule(2);
    return one && two;
  }

  // A clinging capsule moved to a world position, its wall rules at rest.
  static void place(figthCapsuleControl& c, const Vec3& at) {
    c.inHeightReset = c.inUpperHeightReset = c.inWallCloseReset = false;
    c.transform().setLocalEulerAngles(Vec3(0));
    c.transform().setPosition(at);
  }

  bool until(const std::function<bool()>& pred, float seconds) { return runner.until(pred, seconds); }

  // A key held for `frames` frames, then let go.
  void tapKey(KeyCode k, int frames = 1) {
    input::press(k);
    runner.frames(frames);
    input::release(k);
    runner.frames(1);
  }

  static Rigidbody& body(figthCapsuleControl& c) { return *c.capsuleRb; }
};

}  // namespace pd::testing
