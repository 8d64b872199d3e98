#pragma once
// Loads a real party scene in the headless engine with a game and mode
// written to the store first, as the menu would.
#include <gtest/gtest.h>

#include <string>

#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "core/match/game_table.h"
#include "frontend/ads/google_admob_controller.h"
#include "platform/ads/ad_service.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/time/time.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

namespace pd::test {

class PartyMatch : public ::testing::Test {
 protected:
  HeadlessRunner runner;

  void SetUp() override {
    registerScenes(runner.engine());
    store().setString("platform.ads.fill", "never");  // adverts only where a test asks for them
  }
  Engine& engine() { return runner.engine(); }
  SettingsStore& store() { return engine().store(); }
  GameControl& gc() {
    GameControl* g = engine().findObjectOfType<GameControl>();
    EXPECT_NE(g, nullptr);
    return *g;
  }
  static std::string sceneFor(int game) { return findGame(game)->scene; }

  // Writes the game and mode, loads the scene and runs its first frame.
  void load(int game, int inBot) {
    store().setInt(keys::whatGame, game);
    store().setInt(keys::inBot, inBot);
    runner.load(sceneFor(game));
    runner.frames(1);
  }
  // Runs the intro until the fight starts.
  void toFight() {
    ASSERT_TRUE(runner.until([&] { return gc().isStarted; }, 5));
  }
  // Plays until the game panel (with the pause button) shows.
  void toGamePanel() {
    toFight();
    ASSERT_TRUE(runner.until([&] { return gc().gamePanel->activeSelf(); }, 5));
  }
  void escape() {
    input::press(KeyCode::Escape);
    runner.frames(1);
    input::release(KeyCode::Escape);
    runner.frames(1);
  }
  // Scaled seconds since start.
  double scaledNow() { return engine().time().time; }
  double realNow() { return engine().time().unscaledTime; }
  int loads() { return engine().scenes().loadCount(); }
  bool waitLoad(int before, float maxSeconds) {
    return runner.until([&] { return loads() > before; }, maxSeconds);
  }
  static bool shown(const Ref<GameObject>& g) { return g && g->activeSelf(); }
  // Whether the scene's advert service holds an interstitial when the match
  // next asks; a shown one stays up until ads::finish or ads::fail.
  void interstitialLoaded(bool loaded) {
    ads::AdBehaviour b;
    b.fillEvery = loaded ? 1 : 0;
    b.openSeconds = 0;
    engine().module<ads::AdService>().setBehaviour(ads::AdKind::Interstitial, b);
    GoogleAdMobController& service = *gc().googleAdMobController;
    service.DestroyInterstitialAd();
    if (!loaded) return;
    service.Start_OnLoadInterstitial_RewerdedAds();
    runner.frames(2);
    ASSERT_TRUE(service.interstitialAd);
  }
};

}  // namespace pd::test
