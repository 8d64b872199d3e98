#pragma once
// The particles of every particle system in view, simulated on the CPU from
// the system's own settings (start colour, size, speed, lifetime, rate and
// burst) and its timing: each play starts a burst, emission runs while the
// system emits, and particles live out their lifetime after it stops. Each
// system has its own random stream seeded from its identity and play count,
// so a replay shows the same particles; the game's stream is never touched.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/random.h"
#include "platform/render/particles.h"

namespace pd::window {

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0, lifetime = 1;
  float size = 1;
  Color color;
};

class ParticleEmitters {
 public:
  static constexpr size_t kMaxPerSystem = 400;

  // Advances the systems on active objects by `dt` seconds of scaled time;
  // systems left out are dropped with their particles.
  void update(const std::vector<ParticleSystem*>& systems, float dt);
  // Calls `draw` for every live particle.
  template <class F>
  void forEach(F&& draw) const {
    for (const auto& [id, e] : emitters_)
      for (const Particle& p : e.particles) draw(p);
  }
  size_t count() const;

 private:
  struct Emitter {
    Ref<ParticleSystem> system;
    int playCount = 0;
    float owed = 0;  // particles due but not yet whole
    Random random;
    std::vector<Particle> particles;
    bool seen = false;
  };
  void emit(Emitter& e, const ParticleSystem& s, int n);
  std::map<uint64_t, Emitter> emitters_;
};

}  // namespace pd::window
