#pragma once
// Generated sounds standing in for the game's clips, which have no sound
// files: each clip name gets its own short sound (a timbre and a pitch
// derived from the name, enveloped so it starts and ends at silence), and
// music, or any long looping clip, a generated loop of a few bars. The same
// name always gives the same sound. Effects peak at kEffectPeak and music
// at kMusicPeak, so a handful playing together stay clear of full scale.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace pd {

struct Sound {
  static constexpr int kRate = 44100;
  std::vector<float> samples;  // mono at kRate
  size_t period = 0;           // frames from one start to the next when looping; silence after the samples
  float peak = 0;
};

class SoundBank {
 public:
  static constexpr float kEffectPeak = 0.45f;
  static constexpr float kMusicPeak = 0.25f;
  // Long looping clips are music, whatever their name.
  static constexpr float kMusicLength = 8;

  static bool isMusic(const std::string& clip, float length, bool loop);
  // The sound for a clip of `length` seconds; made on first use.
  std::shared_ptr<const Sound> get(const std::string& clip, float length, bool loop);
  // Only what get() has made; null otherwise.
  std::shared_ptr<const Sound> find(const std::string& clip, float length, bool loop) const;

 private:
  using Key = std::tuple<std::string, int, bool>;  // name, length in ms, music
  static Key key(const std::string& clip, float length, bool loop);
  std::map<Key, std::shared_ptr<const Sound>> sounds_;
};

}  // namespace pd
