/*
 * Shows one random crate or barrel set, then schedules a single pickup through the registered name
 * bonusBorn.
 */
#include "core/hammer/hammer_set.h"

#include <algorithm>

#include "core/helpers/decor_random.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace pd {

void HammerSet::start() {
  Random& r = engine().random();
  whatType = r.rangeInt(0, 2);
  const auto& sets = whatType == 0 ? boxSets : barrelSets;
  showEntry(sets, pickIndex(static_cast<int>(sets.size())));
  bonusWaitTime = r.rangeFloat(bonusMintime, bonusMaxTime);
  invoke("bonusBorn", bonusWaitTime);
}

void HammerSet::bonusBorn() {
  if (bonusBornSound) bonusBornSound->play();
  // The cap keeps the draw inside a shorter list; entries beyond the third are never drawn.
  showEntry(Bonuses, pickIndex(std::min(3, static_cast<int>(Bonuses.size()))));
}

}  // namespace pd
