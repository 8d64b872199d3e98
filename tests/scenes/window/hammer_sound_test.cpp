// What a hammer round sounds like through the null audio output: with the
// sound switch on, its hits and its round end are heard; with it off, the
// scene's sound settings leave nothing but the music (which has a switch of
// its own) to be heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/keys/store_keys.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/null_audio_out.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "tools/autoplay/autoplay_driver.h"

using namespace pd;

namespace {

// One round against the computer, played by the scripted player, and two
// seconds after it for the round's end.
std::shared_ptr<NullAudioOut> playOneRound(int whatSound) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  log::setPrintLevel(log::Level::Warning);
  e.random().seed(3);
  registerScenes(e);
  e.store().setInt(keys::whatSound, whatSound);
  e.store().setInt(keys::whatMusic, 1);
  auto out = std::make_shared<NullAudioOut>();
  e.module<AudioModule>().setOutput(out);
  AutoplayDriver driver(e, AutoplayOptions{});
  if (!driver.begin()) return nullptr;
  bool ended = runner.until(
      [&] {
        driver.afterFrame(0);
        return e.store().getInt(keys::p1Rounds) + e.store().getInt(keys::p2Rounds) > 0;
      },
      90);
  runner.seconds(2);
  e.module<AudioModule>().setOutput(nullptr);
  return ended ? out : nullptr;
}

bool heardAny(const NullAudioOut& out, std::initializer_list<const char*> clips) {
  auto heard = out.heard();
  return std::any_of(clips.begin(), clips.end(),
                     [&](const char* c) { return std::find(heard.begin(), heard.end(), c) != heard.end(); });
}

TEST(HammerSound, HitsAndTheRoundEndAreHeardAsTheSoundSwitchSays) {
  for (int whatSound : {1, 0}) {
    SCOPED_TRACE(whatSound);
    auto out = playOneRound(whatSound);
    ASSERT_TRUE(out) << "the round never ended";
    if (whatSound == 1) {
      EXPECT_TRUE(heardAny(*out, {"hammerHit1", "hammerHit2", "hammerMetal1", "hammerMetal2"}));
      EXPECT_TRUE(heardAny(*out, {"roundWinSound"}));
      EXPECT_TRUE(heardAny(*out, {"moneySoundClip", "moneySoundCollectClip"}));
    } else {
      for (const std::string& clip : out->heard()) EXPECT_EQ(clip, "music") << "an effect was heard";
    }
    EXPECT_TRUE(heardAny(*out, {"music"}));
    EXPECT_GT(out->peak(), 0.1f);
    EXPECT_LT(out->peak(), 1.0f);
  }
}

}  // namespace
