/*
 * Generates sounds from nothing but a clip's name and length. A hash of the name picks timbre,
 * note and duration for an effect, or tempo, key and chords for music, and also seeds the noise,
 * so the same input repeats the same samples. Both paths fill the buffer, fade its edges and then
 * scale it to a fixed peak.
 */
#include "platform/audio/sound_synth.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace pd::synth {

namespace {
constexpr float kTau = 6.28318530718f;
constexpr float kRate = static_cast<float>(Sound::kRate);

uint64_t hashOf(const std::string& s) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

// A small deterministic noise source.
struct Noise {
  // Must not start at 0: shifts and xors would leave it there for good. Callers seed with the
  // hash's lowest bit set.
  uint32_t state;
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1;
  }
};

// Note 69 is 440 Hz and 12 notes double the frequency, so 81 gives 880 Hz.
float midiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69) / 12); }

// Ramps the first and last few milliseconds so a sound starts and ends at silence.
void fadeEdges(std::vector<float>& s) {
  // About 176 samples in and 441 out, each held to half the sound so that the two ramps never
  // overlap in a very short one.
  const size_t in = std::min(s.size() / 2, static_cast<size_t>(0.004f * kRate));
  const size_t out = std::min(s.size() / 2, static_cast<size_t>(0.010f * kRate));
  for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void normalise(Sound& sound, float peak) {
  float top = 0;
  for (float v : sound.samples) top = std::max(top, std::fabs(v));
  // A silent sound is left as it is, which avoids dividing by 0.
  if (top > 0)
    for (float& v : sound.samples) v *= peak / top;
  sound.peak = top > 0 ? peak : 0;
}

enum class Timbre { Thump, Chime, Bell, Reed, Pluck, Chirp };

Timbre timbreOf(const std::string& name, uint64_t h) {
  // Matches anywhere in the name, and this list wins over the next: "coin_hit" is a Thump.
  if (mentions(name, {"hit", "box", "barrel", "metal", "bomb", "tnt", "explo", "crash", "punch", "pop", "fire", "shoot"}))
    return Timbre::Thump;
  if (mentions(name, {"coin", "money", "bonus", "win", "combo", "collect", "take", "gong"})) return Timbre::Chime;
  static constexpr std::array<Timbre, 4> rest{Timbre::Bell, Timbre::Reed, Timbre::Pluck, Timbre::Chirp};
  return rest[(h >> 8) % rest.size()];
}

float sampleOf(Timbre timbre, float t, float hz, float length, Noise& noise, std::vector<float>& pluck, size_t i) {
  const float left = 1 - t / length;
  switch (timbre) {
    case Timbre::Thump: {
      // A falling tone under a burst of noise.
      float f = hz * 0.5f * (1 + 2 * std::exp(-t * 30));
      return std::sin(kTau * f * t) * std::exp(-t * 14) + 0.6f * noise.next() * std::exp(-t * 40);
    }
    case Timbre::Chime: {
      // Two rising notes, a fifth apart.
      float f = t < length * 0.35f ? hz : hz * 1.5f;
      // The decay restarts with the second note, giving it an attack of its own.
      float since = t < length * 0.35f ? t : t - length * 0.35f;
      return (std::sin(kTau * f * t) + 0.3f * std::sin(2 * kTau * f * t)) * std::exp(-since * 7);
    }
    case Timbre::Bell:
      return (std::sin(kTau * hz * t) + 0.4f * std::sin(kTau * hz * 2.76f * t) * std::exp(-t * 9)) * std::exp(-t * 6);
    case Timbre::Reed: {
      float v = 0;
      // Odd harmonics, each at 1/k of the level, approximate a square wave.
      for (int k = 1; k <= 7; k += 2) v += std::sin(kTau * hz * static_cast<float>(k) * t) / static_cast<float>(k);
      return v * left * left;
    }
    case Timbre::Pluck: {
      // Karplus-Strong: a noise-filled delay line, averaged as it goes round.
      const size_t n = pluck.size();
      // The line's length sets the pitch, and each pass averages neighbours and loses a little
      // level, so the tone dulls and dies away. Every call changes the line, so samples must be
      // made in order from 0.
      float v = pluck[i % n];
      pluck[i % n] = 0.996f * 0.5f * (v + pluck[(i + 1) % n]);
      return v;
    }
    case Timbre::Chirp: {
      // A sweep upward, an octave over the sound.
      float f = hz * (1 + t / length);
      return std::sin(kTau * f * t * 0.75f) * left;
    }
  }
  return 0;
}
}  // namespace

bool mentions(const std::string& name, std::initializer_list<const char*> words) {
  std::string lower(name);
  // The cast to unsigned char matters, as tolower is undefined for negative values. Only the name
  // is lowered, so the words must be given in lower case.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* w : words)
    if (lower.find(w) != std::string::npos) return true;
  return false;
}

Sound effect(const std::string& name, float clipLength) {
  const uint64_t h = hashOf(name);
  const Timbre timbre = timbreOf(name, h);
  static constexpr std::array<int, 10> pentatonic{0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
  // Semitones above note 60: a hash ending in 5 picks 12, so note 72, about 523 Hz.
  float note = 60 + static_cast<float>(pentatonic[h % pentatonic.size()]);
  if (timbre == Timbre::Thump) note -= 12;
  const float hz = midiHz(note);
  float length = 0.15f + 0.05f * static_cast<float>((h >> 16) % 6);  // 0.15 .. 0.4 s
  if (timbre == Timbre::Chime) length += 0.2f;
  // A length that is zero, negative or not finite counts as 1 second.
  const float clip = std::isfinite(clipLength) && clipLength > 0 ? clipLength : 1;
  length = std::min(length, clip);

  Sound s;
  // The period covers the whole clip while the samples cover only the audible part: a 2 second
  // clip has a period of 88200 and at most 0.6 seconds of samples.
  s.period = std::max<size_t>(1, static_cast<size_t>(clip * kRate));
  s.samples.resize(std::max<size_t>(1, std::min(s.period, static_cast<size_t>(length * kRate))));
  Noise noise{static_cast<uint32_t>(h | 1)};
  // One cycle of the note, so 100 entries at 440 Hz. Two are the least that averaging neighbours
  // needs.
  std::vector<float> pluck(std::max<size_t>(2, static_cast<size_t>(kRate / hz)));
  for (float& v : pluck) v = noise.next();
  for (size_t i = 0; i < s.samples.size(); ++i)
    s.samples[i] = sampleOf(timbre, static_cast<float>(i) / kRate, hz, length, noise, pluck, i);
  // Fading comes first, because it can lower the loudest sample and the peak has to hold for the
  // finished sound.
  fadeEdges(s.samples);
  normalise(s, SoundBank::kEffectPeak);
  return s;
}

Sound music(const std::string& name) {
  const uint64_t h = hashOf(name);
  // From 100 to 124 beats a minute in steps of 6.
  const float bpm = 100 + static_cast<float>(h % 5) * 6;
  const float beat = 60 / bpm;
  const float root = 45 + static_cast<float>((h >> 4) % 12);  // A2 .. G#3
  // Semitones above the root, one entry for each bar of four beats.
  static constexpr std::array<std::array<int, 4>, 3> progressions{{{0, 9, 5, 7}, {0, 5, 9, 7}, {9, 5, 0, 7}}};
  const auto& chords = progressions[(h >> 12) % progressions.size()];
  constexpr int kBeats = 16;

  Sound s;
  s.period = static_cast<size_t>(kBeats * beat * kRate);
  // The samples fill the whole period, so the loop comes round without a gap.
  s.samples.assign(s.period, 0);
  Noise noise{static_cast<uint32_t>(h | 1)};
  auto add = [&](float start, float dur, auto&& voice) {
    const size_t a = static_cast<size_t>(start * kRate), n = static_cast<size_t>(dur * kRate);
    // Voices are added on top of each other, each with its own time from 0, and cut at the end of
    // the loop.
    for (size_t i = 0; i < n && a + i < s.samples.size(); ++i) s.samples[a + i] += voice(static_cast<float>(i) / kRate);
  };
  for (int b = 0; b < kBeats; ++b) {
    const float at = static_cast<float>(b) * beat;
    const float chord = root + static_cast<float>(chords[static_cast<size_t>(b / 4)]);
    // A soft kick on every beat, a tick of noise between.
    add(at, 0.25f, [&](float t) { return 0.9f * std::sin(kTau * (50 + 70 * std::exp(-t * 25)) * t) * std::exp(-t * 14); });
    add(at + beat / 2, 0.05f, [&](float t) { return 0.15f * noise.next() * std::exp(-t * 90); });
    // The bass on the first and third beats of each bar.
    if (b % 2 == 0) {
      const float hz = midiHz(chord - 12);
      add(at, beat * 1.8f, [&](float t) {
        float ph = std::fmod(hz * t, 1.0f);
        // A triangle wave: phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1, before the 0.5 level
        // and the decay.
        return 0.5f * (4 * std::fabs(ph - 0.5f) - 1) * std::exp(-t * 1.5f);
      });
    }
    // Eighth notes up and down the chord.
    static constexpr std::array<int, 4> arp{0, 4, 7, 12};
    for (int half = 0; half < 2; ++half) {
      const int step = (b * 2 + half) % 6;
      // Steps 4 and 5 mirror back to 2 and 1, so the notes run 0, 4, 7, 12, 7, 4. Six steps
      // against eight in a bar make the second bar begin at 7.
      const float hz = midiHz(chord + 12 + static_cast<float>(arp[static_cast<size_t>(step < 4 ? step : 6 - step)]));
      add(at + static_cast<float>(half) * beat / 2, beat / 2, [&](float t) {
        return 0.25f * (std::sin(kTau * hz * t) + 0.3f * std::sin(3 * kTau * hz * t)) * std::exp(-t * 6);
      });
    }
  }
  // With both ends at 0, the loop's seam has no jump to click.
  fadeEdges(s.samples);
  normalise(s, SoundBank::kMusicPeak);
  return s;
}

}  // namespace pd::synth
