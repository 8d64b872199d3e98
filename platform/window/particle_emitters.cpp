/*
 * Keeps one emitter per system id and steps it with the frame. A changed play count reseeds the
 * random stream and fires the burst; then particles age, move and expire, and the rate adds new
 * ones. Emitters not visited in an update are erased at its end.
 */
#include "platform/window/particle_emitters.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace pd::window {

void ParticleEmitters::emit(Emitter& e, const ParticleSystem& s, int n) {
  const Vec3 origin = s.transform().position();
  for (int i = 0; i < n && e.particles.size() < kMaxPerSystem; ++i) {
    Particle p;
    Vec3 dir = e.random.insideUnitSphere();
    float len = magnitude(dir);
    // A direction too short to normalise becomes straight up, which avoids dividing by almost
    // zero.
    dir = len > 1e-4f ? dir / len : Vec3(0, 1, 0);
    p.position = origin;
    p.velocity = dir * s.main.startSpeed * e.random.rangeFloat(0.6f, 1.0f);
    p.lifetime = std::max(0.05f, s.main.startLifetime * e.random.rangeFloat(0.6f, 1.0f));
    p.size = s.main.startSize;
    p.color = s.main.startColor;
    e.particles.push_back(p);
  }
}

void ParticleEmitters::update(const std::vector<ParticleSystem*>& systems, float dt) {
  for (auto& [id, e] : emitters_) e.seen = false;
  for (ParticleSystem* s : systems) {
    // A stopped system gets no new emitter, but one it already has is still stepped so its
    // particles can finish.
    if (!s->isPlaying() && !emitters_.count(s->instanceId())) continue;
    Emitter& e = emitters_[s->instanceId()];
    e.seen = true;
    const float step = dt * std::max(0.0f, s->main.simulationSpeed);
    if (!e.system) {
      e.system = s;
      // Forces the comparison below to see a new play, even at a play count of 0.
      e.playCount = -1;
    }
    if (s->playCount() != e.playCount) {
      e.playCount = s->playCount();
      e.random.seed(s->instanceId() * 7919u + static_cast<uint64_t>(e.playCount));
      e.owed = 0;
      if (s->isPlaying()) emit(e, *s, std::max(0, s->emission.burstCount));
    }
    for (Particle& p : e.particles) {
      p.age += step;
      p.position += p.velocity * step;
    }
    std::erase_if(e.particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (s->isEmitting()) {
      // A rate of 25 over a 0.05 s step owes 1.25: one particle now, 0.25 carried over. Whole
      // particles refused by the cap are not owed again.
      e.owed += std::max(0.0f, s->emission.rateOverTime) * step;
      int whole = static_cast<int>(e.owed);
      e.owed -= static_cast<float>(whole);
      emit(e, *s, whole);
    }
  }
  // Systems gone, deactivated or done with their last particle.
  std::erase_if(emitters_, [](const auto& kv) {
    const Emitter& e = kv.second;
    return !e.seen || (e.particles.empty() && !(e.system && e.system->isPlaying()));
  });
}

size_t ParticleEmitters::count() const {
  size_t n = 0;
  for (const auto& [id, e] : emitters_) n += e.particles.size();
  return n;
}

}  // namespace pd::window
