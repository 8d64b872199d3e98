// The mixer's levels: a table of source sets, each mixed to the end of its
// sounds, with the loudest sample of each channel against what the sounds,
// volumes, pans and listener make of it, and never full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_bank.h"

using namespace pd;

namespace {

// The id is hashed from clip, volume and pan, so voices that differ in one of them count as
// separate sounds, while two alike in all three would share an id.
VoiceState voice(const std::string& clip, float volume = 1, float pan = 0) {
  VoiceState v;
  v.id = std::hash<std::string>{}(clip + std::to_string(volume) + std::to_string(pan));
  v.generation = 1;
  v.clip = clip;
  v.clipLength = 0.5f;
  v.volume = volume;
  v.pan = pan;
  return v;
}

struct Levels {
  float left = 0, right = 0;
};

// Applies the frame once to a new mixer, so no sound carries over between cases, then renders
// block after block and keeps the largest absolute sample of each channel.
Levels mix(const MixFrame& frame) {
  SoundBank bank;
  Mixer mixer;
  mixer.apply(frame, bank);
  // Left and right samples alternate, so 512 sample pairs need 1024 floats and the scan below
  // steps by two.
  std::vector<float> block(2 * 512);
  Levels out;
  // The division rounds down to whole blocks; the voices here are given a length of 0.5 s, well
  // inside that time.
  for (int b = 0; b < 3 * Sound::kRate / 512; ++b) {  // three seconds
    mixer.render(block.data(), 512);
    for (size_t i = 0; i < block.size(); i += 2) {
      out.left = std::max(out.left, std::fabs(block[i]));
      out.right = std::max(out.right, std::fabs(block[i + 1]));
    }
  }
  return out;
}

struct MixCase {
  const char* name;
  MixFrame frame;
  float left, right;  // in units of one effect's peak; < 0: limited, only kept under full scale
};

MixFrame frameOf(std::vector<VoiceState> sources, float listener = 1, bool listenerPaused = false) {
  MixFrame f;
  f.sources = std::move(sources);
  f.listenerVolume = listener;
  f.listenerPaused = listenerPaused;
  return f;
}

std::vector<MixCase> cases() {
  VoiceState muted = voice("tick"), paused = voice("tick"), unpausable = voice("tick");
  muted.mute = true;
  paused.paused = true;
  unpausable.ignoresListenerPause = true;
  std::vector<VoiceState> crowd;
  // The pans run from 0 to 0.0015, too small to matter to the level but enough to give each voice
  // its own id, since std::to_string writes six decimals.
  for (int i = 0; i < 16; ++i) crowd.push_back(voice("tick", 1, static_cast<float>(i) * 1e-4f));
  MixFrame withShot = frameOf({});
  withShot.oneShots = {voice("boom", 0.5f)};
  // Pan lowers the far side and leaves the near one alone: 0.5 gives left 1 - 0.5 = 0.5 and right
  // 1, while -1 silences the right.
  return {
      {"OneCentred", frameOf({voice("tick")}), 1, 1},
      {"HalfVolume", frameOf({voice("tick", 0.5f)}), 0.5f, 0.5f},
      {"Muted", frameOf({muted}), 0, 0},
      {"ListenerAtHalf", frameOf({voice("tick")}, 0.5f), 0.5f, 0.5f},
      {"ListenerSilent", frameOf({voice("tick")}, 0), 0, 0},
      {"HardLeft", frameOf({voice("tick", 1, -1)}), 1, 0},
      {"HalfRight", frameOf({voice("tick", 1, 0.5f)}), 0.5f, 1},
      {"SourcePaused", frameOf({paused}), 0, 0},
      {"ListenerPaused", frameOf({voice("tick")}, 1, true), 0, 0},
      {"IgnoresListenerPause", frameOf({unpausable}, 1, true), 1, 1},
      {"OneShotAtHalf", withShot, 0.5f, 0.5f},
      {"SixteenInStep", frameOf(crowd), -1, -1},
      {"MusicAndEffects", frameOf({voice("music"), voice("hammerHit1"), voice("gongSound"), voice("tick")}), -1, -1},
  };
}

// GoogleTest finds this by its name and prints the case name in failures instead of the raw bytes.
void PrintTo(const MixCase& c, std::ostream* os) { *os << c.name; }

class MixerLevels : public ::testing::TestWithParam<MixCase> {};

TEST_P(MixerLevels, FollowVolumePanAndListenerAndStayUnderFullScale) {
  const MixCase& c = GetParam();
  // The expected levels are multiples of this peak, so HalfVolume should come out at half of it on
  // both sides.
  const float unit = SoundBank::kEffectPeak;
  Levels got = mix(c.frame);
  EXPECT_LT(got.left, 1.0f);
  EXPECT_LT(got.right, 1.0f);
  if (c.left < 0) {
    // Far more than full scale summed: the limiter holds it just under.
    EXPECT_GT(std::max(got.left, got.right), Mixer::kKnee);
    return;
  }
  EXPECT_NEAR(got.left, c.left * unit, 0.01f);
  EXPECT_NEAR(got.right, c.right * unit, 0.01f);
}

// Case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(SourceSets, MixerLevels, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<MixCase>& i) { return std::string(i.param.name); });

}  // namespace
