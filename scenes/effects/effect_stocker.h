#pragma once
// Stocking a scene's effect pool: ready-made effects under the pool's
// object, each idle in its pool and pointing back at the pool. Shared by
// the party scenes' pool and the boxing scene's.
#include <string>

#include "core/effects/pooled_effect.h"
#include "core/effects/scene_pool.h"
#include "platform/math/color.h"
#include "platform/core/engine.h"

namespace pd {

// Play lengths (duration + longest particle life), in seconds, and how each
// kind looks: every effect is one burst when it plays.
struct EffectTiming {
  float duration, lifetime;
  int burst;          // particles per play
  float size, speed;  // metres, metres per second
  Color color;
};
// Sparks, dust, feathers, muzzle flashes, blood.
inline constexpr EffectTiming kBurstTiming{0.3f, 0.5f, 12, 0.25f, 3, Color(1, 0.9f, 0.6f)};
// Explosions, smoke.
inline constexpr EffectTiming kBlastTiming{0.6f, 0.9f, 24, 0.7f, 3, Color(1, 0.55f, 0.2f)};
// Hit texts.
inline constexpr EffectTiming kTextTiming{0.8f, 0.6f, 1, 1.2f, 0.5f, Color::white()};

// `count` one-shot systems under `under`, idle.
ParticleList makeEffectSystems(Engine& e, Transform& under, int count, EffectTiming t);
// An idle sound on `on` playing `clip`.
Ref<AudioSource> makeEffectSound(GameObject& on, const char* clip, float length);

template <class Repo>
class Stocker {
 public:
  Stocker(Engine& e, GameObject& root, Repo& repo) : e_(e), root_(root), repo_(repo) {}

  // `count` effects of kind P named after their pool, each set up by `fill`
  // and put in `pool`.
  template <class P, class Fill>
  void stock(ScenePool<P>& pool, int count, Fill&& fill) {
    for (int i = 0; i < count; ++i) {
      GameObject* g = e_.createObject(pool.name() + " " + std::to_string(i), &root_.transform());
      P* part = g->addComponent<P>();
      part->partRepo = &repo_;
      fill(*part);
      pool.add(part);
    }
  }
  ParticleList systems(Component& part, int count, EffectTiming t) {
    return makeEffectSystems(e_, part.transform(), count, t);
  }

 private:
  Engine& e_;
  GameObject& root_;
  Repo& repo_;
};

}  // namespace pd
