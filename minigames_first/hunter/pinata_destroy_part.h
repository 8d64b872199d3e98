#pragma once
// The pooled burst of a shot pinata: its particle systems play together and
// the effect gives itself back once the first one has stopped, looked at
// every tenth frame.
#include "core/effects/pooled_effect.h"

namespace pd {

class pinataDestroyPart : public ComponentOf<pinataDestroyPart, PartyPooledEffect> {
 public:
  ParticleList parts;

 protected:
  ParticleList& watchedList() override { return parts; }
  void giveBack() override;
};

}  // namespace pd
