#include "platform/audio/audio_module.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"

namespace pd {

namespace {
// Left to right across the screen, a little short of either extreme; what
// is behind the camera, or with no camera at all, sits in the middle.
float panOf(const Camera* cam, const Vec3& at) {
  if (!cam) return 0;
  Vec3 vp = cam->worldToViewportPoint(at);
  if (!(vp.z > 0) || !std::isfinite(vp.x)) return 0;
  return std::clamp((vp.x - 0.5f) * 2, -1.0f, 1.0f) * 0.8f;
}
}  // namespace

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

MixFrame AudioModule::takeFrame() {
  MixFrame f;
  f.listenerVolume = listenerVolume;
  f.listenerPaused = listenerPaused;
  const Camera* cam = Camera::main();
  // One-shots from before the last frame were never meant for this output.
  const double since = engine_.time().unscaledTime - engine_.time().unscaledDeltaTime - 1e-6;
  for (auto& ref : sources_) {
    AudioSource* s = ref.get();
    if (!s) continue;
    const float pan = panOf(cam, s->transform().position());
    VoiceState v;
    v.id = s->instanceId();
    v.volume = s->volume;
    v.mute = s->mute;
    v.pan = pan;
    v.pitch = s->pitch;
    v.ignoresListenerPause = s->ignoreListenerPause;
    for (; s->oneShotsHeard_ < s->oneShots_.size(); ++s->oneShotsHeard_) {
      const AudioSource::OneShot& o = s->oneShots_[s->oneShotsHeard_];
      if (o.realTime < since) continue;
      VoiceState shot = v;
      shot.id = ++oneShotNumber_;
      shot.clip = o.clip;
      shot.clipLength = o.length;
      shot.volume = s->volume * o.volumeScale;
      shot.pitch = s->pitch;
      f.oneShots.push_back(std::move(shot));
    }
    if ((!s->isPlaying() && !s->isPaused()) || !s->clip) continue;
    v.generation = s->playCount();
    v.clip = s->clip->name;
    v.clipLength = s->clip->length;
    v.loop = s->loop;
    v.paused = s->isPaused();
    f.sources.push_back(std::move(v));
  }
  return f;
}

void AudioModule::onRender() {
  if (!output_) return;
  output_->update(takeFrame(), engine_.time().unscaledDeltaTime);
}

}  // namespace pd
