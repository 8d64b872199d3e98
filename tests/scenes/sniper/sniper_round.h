#pragma once
// A sniper round loaded headless in the real second party scene and played
// past its intro, with the spawner held back and the bands cleared so a
// test puts exactly the boxes it needs where it needs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "minigames_second/sniper/band_box_control.h"
#include "minigames_second/sniper/band_spawn_control.h"
#include "minigames_second/sniper/gun_press_control.h"
#include "minigames_second/sniper/sniper_bot_controller.h"
#include "minigames_second/sniper/sniper_bullet_control.h"
#include "minigames_second/sniper/sniper_control.h"
#include "minigames_second/sniper/target_move_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/input/input_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

namespace pd::testing {

class SniperRound : public ::testing::Test {
 protected:
  HeadlessRunner runner;
  Engine& e = runner.engine();
  GameControl* gc = nullptr;
  sniperControl* game = nullptr;
  bandSpawnControl* band = nullptr;
  gunPressControl* gun1 = nullptr;  // player 1's
  gunPressControl* gun2 = nullptr;  // side 2's: player 2's, or the computer's
  SniperBotController* bot = nullptr;

  // Loads the round, plays the intro and empties the bands; false when
  // play never began.
  bool begin(bool againstComputer) {
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    e.store().setInt(keys::whatGame, 15);
    e.store().setInt(keys::inBot, againstComputer ? 1 : 0);
    if (!runner.load(scene_names::Game2)) return false;
    if (!runner.until([&] { return (gc = e.findObjectOfType<GameControl>()) && gc->isStarted; }, 15)) return false;
    game = gc->sniperControl.get();
    band = game ? game->bandSpawnControl.get() : nullptr;
    gun1 = gc->gunPressControl1.get();
    gun2 = gc->gunPressControl2.get();
    bot = gc->sniperBotController.get();
    if (!game || !band || !gun1 || !gun2 || !bot) return false;
    band->stopRoutine(band->spawnCor);
    clearBands();
    return true;
  }

  void clearBands() {
    for (int kind = 0; kind < kBoxKinds; ++kind) {
      const BoxList live = band->liveOf(kind);
      for (const Ref<GameObject>& g : live)
        if (g) g->getComponent<bandBoxControl>()->sendToList();
    }
  }

  // A box of `kind` on a lane, the caps out of the way.
  bandBoxControl* spawn(int kind, int lane = 0) {
    band->maxNormal = band->maxGold = 100;
    GameObject* g = band->spawn(kind, lane);
    return g ? g->getComponent<bandBoxControl>() : nullptr;
  }

  // A bullet of `side` hits the box; then enough time for it to open and
  // to take the next hit.
  void hit(bandBoxControl& box, int side) {
    box.checkToBorn(side);
    runner.seconds(0.25f);
  }

  bool live(const bandBoxControl& box) const {
    const BoxList& l = band->liveOf(box.whatBox);
    return std::find(l.begin(), l.end(), Ref<GameObject>(&box.gameObject())) != l.end();
  }
  bool pooled(const bandBoxControl& box) const {
    return band->poolOf(box.whatBox).contains(&box.gameObject()) && !box.gameObject().activeSelf();
  }
  float bar(int side) const { return side == 1 ? gc->sliceFill1 : gc->sliceFill2; }

  // The gun's bullets now in flight.
  std::vector<sniperBulletControl*> flying(const gunPressControl& gun) {
    std::vector<sniperBulletControl*> out;
    for (sniperBulletControl* b : e.findObjectsOfType<sniperBulletControl>())
      if (b->inBulletFire && b->gunPressControl.get() == &gun) out.push_back(b);
    return out;
  }

  bool until(const std::function<bool()>& pred, float seconds) { return runner.until(pred, seconds); }

  void tapKey(KeyCode k) {
    input::press(k);
    runner.frames(1);
    input::release(k);
    runner.frames(1);
  }
};

}  // namespace pd::testing
