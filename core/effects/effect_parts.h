#pragma once
// Pooled effects without a sound: they play their systems and go back to
// their pool once the first one has stopped.
#include "core/effects/pooled_effect.h"

namespace pd {

class smokePart : public ComponentOf<smokePart, PartyPooledEffect> {
 public:
  ParticleList part;

 protected:
  ParticleList& watchedList() override { return part; }
  void giveBack() override;
};

class hammerPart : public ComponentOf<hammerPart, PartyPooledEffect> {
 public:
  ParticleList part;

 protected:
  ParticleList& watchedList() override { return part; }
  void giveBack() override;
};

// Feathers: blue or red fur for the tank shots' chickens, plain otherwise.
class chickenPart : public ComponentOf<chickenPart, PartyPooledEffect> {
 public:
  ParticleList part;
  bool blueFur = false;
  bool redFur = false;

 protected:
  ParticleList& watchedList() override { return part; }
  void giveBack() override;
};

class groundPart : public ComponentOf<groundPart, PartyPooledEffect> {
 public:
  ParticleList parts;

 protected:
  ParticleList& watchedList() override { return parts; }
  void giveBack() override;
};

class jumpPart : public ComponentOf<jumpPart, PartyPooledEffect> {
 public:
  ParticleList parts;

 protected:
  ParticleList& watchedList() override { return parts; }
  void giveBack() override;
};

class lightPart : public ComponentOf<lightPart, PartyPooledEffect> {
 public:
  ParticleList parts;

 protected:
  ParticleList& watchedList() override { return parts; }
  void giveBack() override;
};

}  // namespace pd
