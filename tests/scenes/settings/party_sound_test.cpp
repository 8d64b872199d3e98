// A party scene's sound settings: with effects switched off, every source
// but the music falls silent 0.1 s after the scene starts and at once on a
// resume; the music follows its own switch; whole matches still end.
#include <gtest/gtest.h>

#include <string>

#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "frontend/settings/settings_set.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "platform/ui/events.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"
#include "tests/support/match_play.h"
#include "tools/autoplay/ui_path.h"

namespace pd {
namespace {

struct Party {
  HeadlessRunner runner;
  Engine& e = runner.engine();

  Party(int whatSound, int whatMusic) {
    log::setPrintLevel(log::Level::Warning);
    registerScenes(e);
    e.store().setInt(keys::whatGame, 1);
    e.store().setInt(keys::inBot, 1);
    e.store().setInt(keys::whatSound, whatSound);
    e.store().setInt(keys::whatMusic, whatMusic);
    runner.load(scene_names::Game);
    runner.frames(1);  // the scene starts
  }
  GameControl& gc() { return *e.findObjectOfType<GameControl>(); }
  AudioSource& music() { return *gc().music; }
  // Sources other than the music that can still sound.
  int liveEffects() {
    int n = 0;
    for (AudioSource* s : e.findObjectsOfType<AudioSource>())
      if (s != &music() && (s->enabled() || !s->mute)) ++n;
    return n;
  }
  bool press(const std::string& path) {
    GameObject* g = findOnScreen(e, path);
    return g && ui::click(*g);
  }
};

TEST(PartySound, WithEffectsOffEverySourceButTheMusicIsSilencedATenthOfASecondIn) {
  for (int whatMusic : {1, 0}) {
    SCOPED_TRACE("music " + std::to_string(whatMusic));
    Party p(0, whatMusic);
    EXPECT_EQ(p.e.findObjectOfType<settingsSet>()->sceneMusic.get(), &p.music());
    p.runner.seconds(0.05f);
    EXPECT_GT(p.liveEffects(), 10) << "not yet";
    p.runner.seconds(0.06f);
    EXPECT_EQ(p.liveEffects(), 0);
    EXPECT_TRUE(p.music().enabled());
    EXPECT_EQ(p.music().isPlaying(), whatMusic == 1);
  }
}

TEST(PartySound, WithEffectsOnNothingIsSilenced) {
  Party p(1, 1);
  const int before = p.liveEffects();
  p.runner.seconds(0.2f);
  EXPECT_EQ(p.liveEffects(), before);
  EXPECT_TRUE(p.e.findObjectOfType<settingsSet>()->inSound);
}

TEST(PartySound, APauseWaitsForPlayToApplyTheSwitchAndAResumeAppliesItAtOnce) {
  Party p(0, 1);
  GameControl& gc = p.gc();
  ASSERT_TRUE(p.runner.until([&] { return gc.isStarted && findOnScreen(p.e, "gamePanel/PauseButton"); }, 8));
  // A source that came after the start is not yet silenced.
  auto* late = p.e.createObject("LateSource")->addComponent<AudioSource>();
  ASSERT_TRUE(p.press("gamePanel/PauseButton"));
  p.runner.seconds(1);
  EXPECT_TRUE(late->enabled()) << "the paused scene's tenth of a second has not passed";
  ASSERT_TRUE(p.press("pausePanel/ResumeButton"));
  EXPECT_FALSE(late->enabled());
  EXPECT_TRUE(late->mute);
  EXPECT_FALSE(p.music().mute);
}

TEST(PartySound, AStoredSwitchOtherThanZeroOrOneChangesNothingAndIsLoggedOnce) {
  log::clearRecorded();
  Party p(3, 1);
  const int before = p.liveEffects();
  p.runner.seconds(0.2f);
  EXPECT_EQ(p.liveEffects(), before);
  EXPECT_EQ(log::countContaining("\"whatSound\" 3"), 1);
  EXPECT_EQ(p.e.store().getInt(keys::whatSound), 3);
}

// A whole hammer match as a --game run plays it, with effects off: every
// effect source stays silent once each load's tenth of a second has passed,
// and the match still ends in the end room with a winner.
TEST(PartySound, AWholeHammerMatchWithEffectsOffEndsWithAWinnerAndNoEffectSounds) {
  int loads = -1, sounding = 0;
  double loadedAt = 0;
  testing::MatchPlay play;
  play.seed = 4;
  play.eachFrame = [&](Engine& e) {
    if (e.scenes().loadCount() != loads) {
      loads = e.scenes().loadCount();
      loadedAt = e.time().unscaledTime;
    }
    if (e.time().unscaledTime - loadedAt < 0.2) return;
    GameControl* gc = e.findObjectOfType<GameControl>();
    for (AudioSource* s : e.findObjectsOfType<AudioSource>())
      if ((!gc || s != gc->music.get()) && s->isPlaying() && !s->mute) ++sounding;
  };
  testing::MatchLog m = testing::playMatches(play);
  ASSERT_TRUE(m.settledInEndRoom);
  EXPECT_EQ(m.matchesEnded, 1);
  EXPECT_TRUE((m.finalP1 == 3) != (m.finalP2 == 3));
  EXPECT_EQ(sounding, 0) << "frames with an effect sounding";
}

}  // namespace
}  // namespace pd
