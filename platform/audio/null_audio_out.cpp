/*
 * Runs the mixer on the frame times it is given instead of a device clock, logging each start and
 * measuring the peaks.
 */
#include "platform/audio/null_audio_out.h"

#include <algorithm>
#include <cmath>

namespace pd {

void NullAudioOut::update(const MixFrame& frame, float realSeconds) {
  for (Mixer::Start& s : mixer_.apply(frame, bank_)) plays_.push_back({std::move(s), clock_});
  const double seconds = std::isfinite(realSeconds) && realSeconds > 0 ? realSeconds : 0;
  clock_ += seconds;
  owedFrames_ += seconds * Sound::kRate;
  const int frames = static_cast<int>(owedFrames_);
  // The fraction of a frame is carried over, so rounding never adds up: 4.41 frames owed mixes 4
  // and leaves 0.41.
  owedFrames_ -= frames;
  buffer_.resize(2 * static_cast<size_t>(frames));
  mixer_.render(buffer_.data(), frames);
  lastPeak_ = 0;
  for (float v : buffer_) lastPeak_ = std::max(lastPeak_, std::fabs(v));
  peak_ = std::max(peak_, lastPeak_);
}

std::vector<std::string> NullAudioOut::heard() const {
  std::vector<std::string> out;
  for (const Play& p : plays_)
    if (p.sound.gain > 0) out.push_back(p.sound.clip);
  return out;
}

}  // namespace pd
