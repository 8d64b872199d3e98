#pragma once
// An output without a device: it mixes what would play in step with the
// frames it is handed (so a run gives the same record every time) and
// records every sound that starts, what is sounding now and the loudest
// sample so far.
#include <string>
#include <vector>

#include "platform/audio/audio_out.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_bank.h"

namespace pd {

class NullAudioOut final : public AudioOut {
 public:
  struct Play {
    Mixer::Start sound;
    double atSeconds;  // real time since the output was attached
  };
  void update(const MixFrame& frame, float realSeconds) override;

  const std::vector<Play>& plays() const { return plays_; }
  // Started sounds that could be heard: not muted, with the listener up.
  std::vector<std::string> heard() const;
  std::vector<std::string> playing() const { return mixer_.playing(); }
  float peak() const { return peak_; }
  // The loudest sample of the last frame's mix.
  float lastPeak() const { return lastPeak_; }

 private:
  SoundBank bank_;
  Mixer mixer_;
  std::vector<Play> plays_;
  std::vector<float> buffer_;
  double clock_ = 0;
  double owedFrames_ = 0;
  float peak_ = 0, lastPeak_ = 0;
};

}  // namespace pd
