#pragma once
// What the engine plays this frame, as an audio output receives it: every
// source playing or paused, the one-shots fired since the last frame, and
// the listener.
#include <cstdint>
#include <string>
#include <vector>

namespace pd {

struct VoiceState {
  uint64_t id = 0;      // the source's instance id (one-shots: their own number)
  int generation = 0;   // a new generation starts the source's sound over
  std::string clip;
  float clipLength = 1;
  float volume = 1;     // 0..1, the one-shot's scale included
  bool mute = false;
  float pan = 0;        // -1 left .. 1 right, from the place on screen
  float pitch = 1;
  bool loop = false;
  bool paused = false;  // by the source itself
  bool ignoresListenerPause = false;
};

struct MixFrame {
  std::vector<VoiceState> sources;
  std::vector<VoiceState> oneShots;
  float listenerVolume = 1;
  bool listenerPaused = false;
};

}  // namespace pd
