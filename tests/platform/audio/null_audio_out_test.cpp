// The null output as a test's ear: a looping source is heard until it is
// stopped, a one-shot plays out, and nothing plays where no output is set.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_out.h"
#include "platform/test/headless_runner.h"

using namespace pd;

namespace {

bool has(const std::vector<std::string>& list, const std::string& clip) {
  return std::find(list.begin(), list.end(), clip) != list.end();
}

TEST(NullAudioOut, ALoopIsHeardUntilStoppedAndAOneShotPlaysOut) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  auto out = std::make_shared<NullAudioOut>();
  e.module<AudioModule>().setOutput(out);
  GameObject* g = e.createObject("Speaker");
  auto* loop = g->addComponent<AudioSource>();
  loop->clip = AudioClip::make("engineHum", 0.4f);
  loop->loop = true;
  loop->playOnAwake = false;
  auto* shots = g->addComponent<AudioSource>();
  shots->playOnAwake = false;
  runner.frames(1);

  loop->play();
  shots->playOneShot(AudioClip::make("boxHit1", 0.3f), 0.5f);
  runner.frames(1);
  EXPECT_TRUE(has(out->playing(), "boxHit1"));
  runner.seconds(3);  // seven and a half times round the loop
  EXPECT_FALSE(has(out->playing(), "boxHit1"));
  ASSERT_TRUE(has(out->playing(), "engineHum"));
  float loudest = 0;
  for (int i = 0; i < 30; ++i) {  // half a second: at least one whole pass
    runner.frames(1);
    loudest = std::max(loudest, out->lastPeak());
  }
  EXPECT_GT(loudest, 0.3f);

  loop->stop();
  runner.frames(2);
  EXPECT_TRUE(out->playing().empty());
  EXPECT_EQ(out->lastPeak(), 0);
  // Each started once, at its level: the loop going round is not a new start.
  ASSERT_EQ(out->plays().size(), 2u);
  EXPECT_EQ(out->plays()[0].sound.clip, "engineHum");
  EXPECT_TRUE(out->plays()[0].sound.loop);
  EXPECT_EQ(out->plays()[1].sound.clip, "boxHit1");
  EXPECT_FLOAT_EQ(out->plays()[1].sound.gain, 0.5f);
  EXPECT_TRUE(out->plays()[1].sound.oneShot);

  // Without an output the engine hands nothing over.
  e.module<AudioModule>().setOutput(nullptr);
  loop->play();
  runner.frames(5);
  EXPECT_EQ(out->plays().size(), 2u);
}

}  // namespace
