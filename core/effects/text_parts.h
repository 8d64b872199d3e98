#pragma once
// Hit texts: each play picks one of several lists of systems at random and
// watches only that one.
#include <array>

#include "core/effects/pooled_effect.h"
#include "platform/core/engine.h"

namespace pd {

// Picks a list numbered 1 up to `upperLimit` (excluded) on each play.
template <int N>
class PickedListEffect : public PooledEffect {
 public:
  int upperLimit = N + 1;
  int whatPart = 1;

  void playPart() override {
    whatPart = engine().random().rangeInt(1, upperLimit);
    playWatched();
  }

 protected:
  virtual std::array<ParticleList*, N> lists() = 0;
  // A number without a list has nothing to play, so the part goes back at once.
  ParticleList& watchedList() override {
    if (whatPart >= 1 && whatPart <= N) return *lists()[whatPart - 1];
    return none_;
  }

 private:
  ParticleList none_;
};

class textPart : public ComponentOf<textPart, PooledIn<ParticleRepo, PickedListEffect<6>>> {
 public:
  ParticleList part1, part2, part3, part4, part5, part6;

 protected:
  std::array<ParticleList*, 6> lists() override { return {&part1, &part2, &part3, &part4, &part5, &part6}; }
  void giveBack() override;
};

class superTextPart : public ComponentOf<superTextPart, PooledIn<ParticleRepo, PickedListEffect<3>>> {
 public:
  ParticleList part1, part2, part3;

 protected:
  std::array<ParticleList*, 3> lists() override { return {&part1, &part2, &part3}; }
  void giveBack() override;
};

}  // namespace pd
