/*
 * Draws 0, 1 or 2 and switches on one set of the chosen kind.
 */
#include "core/crates/prop_sets.h"

#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd {

void BonusBoxAndBarrelControl::start() {
  Random& r = engine().random();
  whatType = r.rangeInt(0, 3);
  if (whatType == 2) return;
  const auto& sets = whatType == 0 ? boxSets : barrelSets;
  if (sets.empty()) {
    log::debug("crates", "'" + gameObject().name + "' has no sets to show");
    return;
  }
  // The other sets are not switched off, so they must start inactive.
  if (GameObject* set = sets[r.rangeInt(0, static_cast<int>(sets.size()))].get()) set->setActive(true);
}

}  // namespace pd
