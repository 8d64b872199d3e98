#pragma once
// A sound player. Time runs in real time x |pitch| (the time scale does not
// touch audio) and stands still while the source or the listener is paused.
// A source not looping stops at the end of its clip.
#include <string>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/core/component.h"

namespace pd {

class AudioSource final : public ComponentOf<AudioSource> {
 public:
  AudioClipPtr clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;  // plays on each enable
  bool ignoreListenerPause = false;

  // Restarts a playing source, resumes a paused one. A disabled source or one
  // on an inactive object ignores it (a diagnostic).
  void play();
  void pause();
  void unPause();
  void stop();
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  float time() const { return position_; }
  void setTime(float seconds);

  // Fire and forget: changes neither `clip` nor isPlaying.
  void playOneShot(const AudioClipPtr& c, float volumeScale = 1);
  struct OneShot {
    std::string clip;
    float volumeScale;
    double realTime;
    float length = 1;  // the clip's
  };
  const std::vector<OneShot>& oneShots() const { return oneShots_; }
  int playCount() const { return playCount_; }  // accepted play() calls

  void onEnable() override;
  void onDisable() override;

 private:
  friend class AudioModule;
  bool accepts(const char* what) const;
  void advance(float realDt, bool listenerPaused);
  bool playing_ = false;
  bool paused_ = false;
  float position_ = 0;
  int playCount_ = 0;
  std::vector<OneShot> oneShots_;
  size_t oneShotsHeard_ = 0;  // handed to the audio output
};

// Global listener settings of the running engine; they survive scene loads.
// The component marks where the listener sits (the main camera, usually).
class AudioListener final : public ComponentOf<AudioListener> {
 public:
  static float volume();
  static void setVolume(float v);  // clamped to 0..1
  static bool pause();
  static void setPause(bool on);
};

}  // namespace pd
