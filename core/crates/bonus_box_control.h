#pragma once
// A crate (tag "Box"): broken by a hitter when `bomba` is set, it releases a
// pinata in the hunter field, a chicken or a pickup elsewhere.
#include "core/crates/breakable_prop.h"

namespace pd {

class BonusBoxControl : public ComponentOf<BonusBoxControl, BreakableProp> {
 public:
  bool bomba = false;  // hitters break it only when set; otherwise they push it
  // Hunter field: inactive pinatas of the scene; elsewhere templates.
  std::vector<Ref<GameObject>> Bonus;

  void chickenCheck();

 private:
  void launchPinata(GameObject& pinata);
};

}  // namespace pd
