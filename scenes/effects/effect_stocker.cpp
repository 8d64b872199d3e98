/*
 * Makes the idle particle systems and sounds that pooled effects are put together from. Both kinds
 * are silenced twice, by their play-on-awake flag and by an explicit stop, because adding the
 * component to a live object may already have started it.
 */
#include "scenes/effects/effect_stocker.h"

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/render/particles.h"

namespace pd {

ParticleList makeEffectSystems(Engine& e, Transform& under, int count, EffectTiming t) {
  ParticleList list;
  for (int i = 0; i < count; ++i) {
    GameObject* g = e.createObject("system" + std::to_string(i), &under);
    auto* p = g->addComponent<ParticleSystem>();
    p->main.loop = false;
    p->main.playOnAwake = false;
    p->main.duration = t.duration;
    p->main.startLifetime = t.lifetime;
    p->main.startSize = t.size;
    p->main.startSpeed = t.speed;
    p->main.startColor = t.color;
    // With no steady flow the burst is the only source: one play of kBurstTiming gives 12
    // particles.
    p->emission.rateOverTime = 0;
    p->emission.burstCount = t.burst;
    p->stop();  // outside a scene load it began on its enable
    list.push_back(p);
  }
  return list;
}

Ref<AudioSource> makeEffectSound(GameObject& on, const char* clip, float length) {
  auto* s = on.addComponent<AudioSource>();
  s->playOnAwake = false;
  s->clip = AudioClip::make(clip, length);
  s->stop();
  return s;
}

}  // namespace pd
