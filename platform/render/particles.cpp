/*
 * Tracks whether each particle system is playing and for how long. play() registers the system
 * with the RenderModule, whose animation pass then calls advance() until the system stops or runs
 * out.
 */
#include "platform/render/particles.h"

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/render/render_module.h"

namespace pd {

template <class F>
void ParticleSystem::forTree(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::play(bool withChildren) {
  forTree(withChildren, [](ParticleSystem& p) {
    if (!p.gameObject().activeInHierarchy()) {
      log::debug("particles", "play on inactive '" + p.gameObject().name + "' ignored");
      return;
    }
    // Playing again neither restarts the clock nor raises the count.
    if (p.playing_) return;
    p.playing_ = true;
    p.time_ = 0;
    ++p.playCount_;
    p.engine().module<RenderModule>().track(p);
  });
}

void ParticleSystem::stop(bool withChildren, bool) {
  forTree(withChildren, [](ParticleSystem& p) { p.playing_ = false; });
}

void ParticleSystem::clear(bool withChildren) {
  forTree(withChildren, [](ParticleSystem& p) {
    // A playing system keeps its clock, so clearing does not extend a run without loop.
    if (!p.playing_) p.time_ = 0;
  });
}

void ParticleSystem::advance(float scaledDt) {
  if (!playing_) return;
  time_ += scaledDt * main.simulationSpeed;
  // With duration 5, lifetime 5 and speed 2, this ends after 5 seconds of scaled time.
  if (!main.loop && time_ >= main.duration + main.startLifetime) playing_ = false;
}

void ParticleSystem::onEnable() {
  // Starts this system alone; children have their own playOnAwake.
  if (main.playOnAwake) play(false);
}

void ParticleSystem::onDisable() {
  playing_ = false;
  time_ = 0;
}

}  // namespace pd
