#pragma once
// Pooled effects without a sound: they play their systems and go back to
// their pool once the first one has stopped.
#include "core/effects/pooled_effect.h"

namespace pd {

class smokePart : public ComponentOf<smokePart, PooledEffect> {
 public:
  ParticleList part;

 protected:
  ParticleList& watchedList() override { return part; }
  void giveBack() override;
};

class hammerPart : public ComponentOf<hammerPart, PooledEffect> {
 public:
  ParticleList part;

 protected:
  ParticleList& watchedList() override { return part; }
  void giveBack() override;
};

// Feathers: blue or red fur for the tank shots' chickens, plain otherwise.
class chickenPart : public ComponentOf<chickenPart, PooledEffect> {
 public:
  ParticleList part;
  bool blueFur = false;
  bool redFur = false;

 protected:
  ParticleList& watchedList() override { return part; }
  void giveBack() override;
};

class groundPart : public ComponentOf<groundPart, PooledEffect> {
 public:
  ParticleList parts;

 protected:
  ParticleList& watchedList() override { return parts; }
  void giveBack() override;
};

class jumpPart : public ComponentOf<jumpPart, PooledEffect> {
 public:
  ParticleList parts;

 protected:
  ParticleList& watchedList() override { return parts; }
  void giveBack() override;
};

class lightPart : public ComponentOf<lightPart, PooledEffect> {
 public:
  ParticleList parts;

 protected:
  ParticleList& watchedList() override { return parts; }
  void giveBack() override;
};

}  // namespace pd
