#pragma once
// Mixes the playing voices into interleaved stereo floats. Each voice plays
// its generated sound at its pitch (resampled), its volume and its pan
// (centred: full level on both sides; towards one side the other fades),
// looping or not; the listener's volume scales the sum. Level changes are
// ramped over a block so they never click, and a soft limiter above 0.8
// keeps any number of voices inside full scale.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/mix_frame.h"
#include "platform/audio/sound_bank.h"

namespace pd {

class Mixer {
 public:
  static constexpr float kKnee = 0.8f;

  explicit Mixer(int deviceRate = Sound::kRate) : rate_(deviceRate > 0 ? deviceRate : Sound::kRate) {}

  // A voice that began with this frame (a new source, a restart or a one-shot).
  struct Start {
    std::string clip;
    float gain;  // volume x listener volume, 0 when muted
    float pan, pitch;
    bool loop, oneShot;
  };
  // Brings the voices in line with the engine's: sources new or restarted
  // start from the beginning, sources gone stop, one-shots join and play out.
  // Sounds come from `bank`, made there on first use.
  std::vector<Start> apply(const MixFrame& frame, SoundBank& bank);
  // `frames` stereo frames (2 floats each) into `out`, replacing its content.
  void render(float* out, int frames);
  size_t voiceCount() const { return sources_.size() + oneShots_.size(); }
  // The clips of the voices still sounding (or paused).
  std::vector<std::string> playing() const;

  // Full scale is never reached: linear up to the knee, then bent towards 1.
  static float limit(float x);

 private:
  struct Voice {
    std::shared_ptr<const Sound> sound;
    std::string clip;
    int generation = 0;
    double position = 0;  // in the sound's frames
    float gain = 0, pan = 0;         // as heard at the end of the last block
    float targetGain = 0, targetPan = 0;
    float pitch = 1;
    bool loop = false, paused = false, ignoresListenerPause = false;
    bool done = false;
  };
  void set(Voice& v, const VoiceState& s) const;
  bool mixVoice(Voice& v, float* out, int frames, bool listenerPaused);
  int rate_;
  std::map<uint64_t, Voice> sources_;
  std::vector<Voice> oneShots_;
  float listenerVolume_ = 1, listenerTarget_ = 1;
  bool listenerPaused_ = false;
};

}  // namespace pd
