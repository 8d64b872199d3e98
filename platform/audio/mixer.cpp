/*
 * Turns the engine's per-frame picture of what plays into samples. apply() matches voices to the
 * frame by id and generation and sets their targets; render() then moves every unpaused voice on
 * by a block, ramps it to its targets, sums them and limits the result. Sources live as long as
 * the frames list them, while one-shots belong to the mixer from their first frame until they have
 * played out.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace pd {

namespace {
float unit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
float sanePitch(float p) { return std::isfinite(p) ? std::min(std::fabs(p), 4.0f) : 1.0f; }
float leftOf(float pan) { return std::min(1.0f, 1 - pan); }
// At pan 0.5 the left side gets 0.5 and the right stays at 1.
float rightOf(float pan) { return std::min(1.0f, 1 + pan); }
}  // namespace

float Mixer::limit(float x) {
  float a = std::fabs(x);
  if (a <= kKnee) return x;
  // The curve leaves the knee with slope 1, so there is no corner in the sound. An input of 1.0
  // gives 0.8 + 0.2 * tanh(1), about 0.95.
  float bent = kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee));
  // For large inputs tanh rounds to exactly 1, so the cap is what keeps the result below full
  // scale.
  bent = std::min(bent, 0.9999f);
  return x < 0 ? -bent : bent;
}

void Mixer::set(Voice& v, const VoiceState& s) const {
  v.targetGain = s.mute ? 0 : unit(s.volume);
  v.targetPan = std::isfinite(s.pan) ? std::clamp(s.pan, -1.0f, 1.0f) : 0;
  v.pitch = sanePitch(s.pitch);
  v.loop = s.loop;
  v.paused = s.paused;
  v.ignoresListenerPause = s.ignoresListenerPause;
}

std::vector<Mixer::Start> Mixer::apply(const MixFrame& frame, SoundBank& bank) {
  std::vector<Start> started;
  listenerTarget_ = unit(frame.listenerVolume);
  if (voiceCount() == 0) listenerVolume_ = listenerTarget_;  // nothing sounding to ramp
  listenerPaused_ = frame.listenerPaused;
  auto begin = [&](Voice& v, const VoiceState& s, bool oneShot) {
    v.sound = bank.get(s.clip, s.clipLength, s.loop);
    v.clip = s.clip;
    v.generation = s.generation;
    v.position = 0;
    v.done = false;
    set(v, s);
    v.gain = v.targetGain;  // a sound starts at its level; its own attack keeps it from clicking
    v.pan = v.targetPan;
    started.push_back({s.clip, v.targetGain * listenerTarget_, v.targetPan, v.pitch, v.loop, oneShot});
  };
  std::set<uint64_t> live;
  for (const VoiceState& s : frame.sources) {
    live.insert(s.id);
    auto it = sources_.find(s.id);
    if (it == sources_.end() || it->second.generation != s.generation) begin(sources_[s.id], s, false);
    else set(it->second, s);
  }
  // A source missing from this frame is cut at once, with no fade.
  std::erase_if(sources_, [&](const auto& kv) { return !live.count(kv.first); });
  // A one-shot gets its level, pan and pitch here once; later changes to its source do not reach
  // it.
  for (const VoiceState& s : frame.oneShots) begin(oneShots_.emplace_back(), s, true);
  return started;
}

bool Mixer::mixVoice(Voice& v, float* out, int frames, bool listenerPaused) {
  if (v.done || !v.sound) return false;
  if (v.paused || (listenerPaused && !v.ignoresListenerPause)) return true;
  const Sound& s = *v.sound;
  // Sound frames per output frame: at pitch 1 on a 48000 Hz device this is 44100 / 48000, about
  // 0.919.
  const double step = v.pitch * static_cast<double>(Sound::kRate) / rate_;
  const double period = static_cast<double>(std::max<size_t>(s.period, 1));
  const size_t n = s.samples.size();
  // A looping voice takes the full path again as soon as this block would reach the period, since
  // its sound starts over partway through the block.
  if (v.position >= static_cast<double>(n) && !(v.loop && v.position + step * frames >= period)) {
    // In the silent rest of the clip: only time passes.
    v.position += step * frames;
  } else {
    for (int i = 0; i < frames; ++i) {
      float t = static_cast<float>(i + 1) / static_cast<float>(frames);
      float g = v.gain + (v.targetGain - v.gain) * t, p = v.pan + (v.targetPan - v.pan) * t;
      size_t k = static_cast<size_t>(v.position);
      float frac = static_cast<float>(v.position - static_cast<double>(k));
      // Reads past the end count as 0, so the last sample blends into silence and a position in
      // the clip's silent rest is valid.
      float a = k < n ? s.samples[k] : 0, b = k + 1 < n ? s.samples[k + 1] : 0;
      float x = (a + (b - a) * frac) * g;
      out[2 * i] += x * leftOf(p);
      out[2 * i + 1] += x * rightOf(p);
      v.position += step;
      if (v.position >= period) {
        if (!v.loop) {
          v.done = true;
          break;
        }
        // Keeping the remainder, fraction included, holds the loop in time.
        v.position = std::fmod(v.position, period);
      }
    }
  }
  // The silent branch can pass the period too, so the end is tested once more.
  if (!v.loop && v.position >= period) v.done = true;
  v.gain = v.targetGain;
  v.pan = v.targetPan;
  return !v.done;
}

void Mixer::render(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
  // A finished source keeps its entry, marked done. If it were erased, apply() would take its id
  // for a new source and play it again while the frames still list it.
  for (auto& [id, v] : sources_) mixVoice(v, out, frames, listenerPaused_);
  // The predicate does the mixing as well: it runs once for each one-shot and drops those that
  // ended in this block.
  std::erase_if(oneShots_, [&](Voice& v) { return !mixVoice(v, out, frames, listenerPaused_); });
  for (int i = 0; i < frames; ++i) {
    float t = static_cast<float>(i + 1) / static_cast<float>(frames);
    float l = listenerVolume_ + (listenerTarget_ - listenerVolume_) * t;
    out[2 * i] = limit(out[2 * i] * l);
    out[2 * i + 1] = limit(out[2 * i + 1] * l);
  }
  listenerVolume_ = listenerTarget_;
}

std::vector<std::string> Mixer::playing() const {
  std::vector<std::string> out;
  for (const auto& [id, v] : sources_)
    if (!v.done) out.push_back(v.clip);
  for (const Voice& v : oneShots_) out.push_back(v.clip);
  return out;
}

}  // namespace pd
