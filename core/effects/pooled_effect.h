#pragma once
// The protocol every pooled particle effect shares: play a list of systems,
// look at the first one on every tenth frame, and when it has stopped stop
// the rest and give the effect back to its pool. The protocol does not know
// the pool; `PooledIn` adds the reference to the scene's pool of one kind
// (the party scenes' or the boxing scene's).
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/render/particles.h"

namespace pd {

class ParticleRepo;
using ParticleList = std::vector<Ref<ParticleSystem>>;

class PooledEffect : public Component {
 public:
  bool start = false;  // playing and watched

  virtual void playPart() { playWatched(); }
  void update() override;

 protected:
  // The list played and watched by the current play.
  virtual ParticleList& watchedList() = 0;
  // Hands the effect to its own pool.
  virtual void giveBack() = 0;
  // Plays the watched list in order. A play that started nothing has
  // nothing to wait for and goes back at once.
  void playWatched();
  // The first watched system has stopped: stop the others and return.
  void finish();
  static void playSound(const Ref<AudioSource>& s);
  static void noPool(const Component& effect);
};

// An effect of `Base`'s protocol that belongs to a pool of kind `Repo`.
template <class Repo, class Base = PooledEffect>
class PooledIn : public Base {
 public:
  Ref<Repo> partRepo;

 protected:
  // The pool to give back to, or none (logged).
  Repo* repo() {
    if (!partRepo) PooledEffect::noPool(*this);
    return partRepo.get();
  }
};

// The party scenes' effects.
using PartyPooledEffect = PooledIn<ParticleRepo>;

}  // namespace pd
