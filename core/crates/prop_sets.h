#pragma once
// Shows one random set of crates or of barrels, or none, when a field starts.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class BonusBoxAndBarrelControl : public ComponentOf<BonusBoxAndBarrelControl> {
 public:
  std::vector<Ref<GameObject>> boxSets, barrelSets;
  int whatType = 0;  // 0 crates, 1 barrels, 2 none

  void start() override;
};

}  // namespace pd
