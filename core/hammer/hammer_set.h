#pragma once
// Lays out the hammer field when it starts: one random set of crates or of
// barrels, and after a random wait one of three pickups.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class AudioSource;

class HammerSet : public ComponentOf<HammerSet> {
 public:
  std::vector<Ref<GameObject>> boxSets, barrelSets;
  std::vector<Ref<GameObject>> Bonuses;  // three inactive pickups
  float bonusMintime = 4, bonusMaxTime = 8;
  Ref<AudioSource> bonusBornSound;
  int whatType = 0;  // 0 crates, 1 barrels
  float bonusWaitTime = 0;

  void start() override;
  void registerMethods(MethodTable& m) override { m.add("bonusBorn", [this] { bonusBorn(); }); }
  void bonusBorn();
};

}  // namespace pd
