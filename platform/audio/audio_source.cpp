/*
 * Keeps the play state of a source without making any sound. play(), pause() and stop() only set
 * flags and a position, advance() moves that position by real time, and one-shots are noted in a
 * list. The AudioModule, which play() and playOneShot() register with, reads all this when it
 * builds the frame for the output.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_module.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd {

bool AudioSource::accepts(const char* what) const {
  if (isActiveAndEnabled()) return true;
  log::debug("audio", std::string(what) + " on " + (enabled() ? "inactive" : "disabled") + " source '" +
                          gameObject().name + "' ignored");
  return false;
}

void AudioSource::play() {
  if (!accepts("play")) return;
  if (playing_ && paused_) {
    // Resuming leaves position and play count alone, so the mixer sees the same generation and
    // carries on instead of starting over.
    paused_ = false;
    return;
  }
  if (!clip) {
    log::debug("audio", "play on '" + gameObject().name + "' without a clip");
    playing_ = false;
    return;
  }
  playing_ = true;
  paused_ = false;
  position_ = 0;
  // The count reaches the mixer as the voice's generation; a changed value is what makes a source
  // already sounding start again.
  ++playCount_;
  engine().module<AudioModule>().track(*this);
}

void AudioSource::pause() {
  if (playing_) paused_ = true;
}
void AudioSource::unPause() { paused_ = false; }
void AudioSource::stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
}

void AudioSource::setTime(float seconds) {
  float len = clip ? clip->length : 0;
  // Without a clip the range is 0..0, so the position becomes 0.
  position_ = std::clamp(std::isfinite(seconds) ? seconds : 0.0f, 0.0f, len);
}

void AudioSource::playOneShot(const AudioClipPtr& c, float volumeScale) {
  if (!c) {
    log::debug("audio", "one-shot without a clip on '" + gameObject().name + "'");
    return;
  }
  if (!accepts("playOneShot")) return;
  oneShots_.push_back(OneShot{c->name, volumeScale, engine().time().unscaledTime, c->length});
  engine().module<AudioModule>().track(*this);
}

void AudioSource::advance(float realDt, bool listenerPaused) {
  if (!playing_ || paused_ || (listenerPaused && !ignoreListenerPause)) return;
  if (!clip) {
    playing_ = false;
    return;
  }
  position_ += realDt * std::fabs(pitch);
  if (position_ < clip->length) return;
  if (loop && clip->length > 0) {
    // The overshoot is kept so loops stay in time: 2.5 in a 2 second clip goes on at 0.5.
    position_ = std::fmod(position_, clip->length);
  } else {
    playing_ = false;
    position_ = 0;
  }
}

void AudioSource::onEnable() {
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { stop(); }

namespace {
AudioModule& audio() { return Engine::current().module<AudioModule>(); }
}  // namespace

float AudioListener::volume() { return audio().listenerVolume; }
void AudioListener::setVolume(float v) { audio().listenerVolume = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }
bool AudioListener::pause() { return audio().listenerPaused; }
void AudioListener::setPause(bool on) { audio().listenerPaused = on; }

}  // namespace pd
