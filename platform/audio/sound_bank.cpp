/*
 * Caches generated sounds, so voices asking for the same name, length and kind share one. get()
 * and find() build the same key, and only get() synthesizes.
 */
#include "platform/audio/sound_bank.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/sound_synth.h"

namespace pd {

bool SoundBank::isMusic(const std::string& clip, float length, bool loop) {
  return synth::mentions(clip, {"music"}) || (loop && length >= kMusicLength);
}

SoundBank::Key SoundBank::key(const std::string& clip, float length, bool loop) {
  bool music = isMusic(clip, length, loop);
  // Music ignores the clip's length, so it is keyed with 0 and shared across lengths. Effects are
  // keyed in whole milliseconds: 0.25 s becomes 250.
  int ms = music || !std::isfinite(length) ? 0 : static_cast<int>(std::lround(std::clamp(length, 0.0f, 3600.0f) * 1000));
  return {clip, ms, music};
}

std::shared_ptr<const Sound> SoundBank::get(const std::string& clip, float length, bool loop) {
  Key k = key(clip, length, loop);
  // This adds an empty slot for a new key, filled just below.
  auto& slot = sounds_[k];
  if (!slot)
    slot = std::make_shared<const Sound>(std::get<2>(k) ? synth::music(clip)
                                                        : synth::effect(clip, static_cast<float>(std::get<1>(k)) / 1000));
  return slot;
}

std::shared_ptr<const Sound> SoundBank::find(const std::string& clip, float length, bool loop) const {
  auto it = sounds_.find(key(clip, length, loop));
  return it == sounds_.end() ? nullptr : it->second;
}

}  // namespace pd
