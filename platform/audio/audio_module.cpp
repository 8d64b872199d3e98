#include "platform/audio/audio_module.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace pd {

void AudioModule::track(AudioSource& s) {
  if (std::none_of(sources_.begin(), sources_.end(), [&](const Ref<AudioSource>& r) { return r.get() == &s; }))
    sources_.emplace_back(&s);
}

void AudioModule::onInputSnapshot() {
  // Start of the frame: a source played during a frame starts counting with
  // the next frame's time.
  sources_.erase(std::remove_if(sources_.begin(), sources_.end(), [](const Ref<AudioSource>& r) { return !r; }),
                 sources_.end());
  float dt = engine_.time().unscaledDeltaTime;
  for (auto& s : sources_) s->advance(dt, listenerPaused);
}

}  // namespace pd
