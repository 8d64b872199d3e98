/*
 * Runs a chain of single random waits, each ending in one drop that shortens the pickup list. The
 * chain goes on only while pickups remain, and each wait draws a new length.
 */
#include "minigames_first/finder/power_up_spawn.h"

#include "minigames_first/finder/pickup_drop.h"
#include "platform/core/engine.h"

namespace pd {

void PowerUpSpawn::registerMethods(MethodTable& m) { m.add("bonusWait", [this] { bonusWait(); }); }

void PowerUpSpawn::start() { nextWait(); }

void PowerUpSpawn::nextWait() {
  bonusWaitTime = engine().random().rangeFloat(bonusWaitMin, bonusWaitMax);
  invoke("bonusWait", bonusWaitTime);
}

void PowerUpSpawn::bonusWait() {
  const PickupDrop d = dropPickup(engine(), bonusBornPoses, bonuses, gameObject().name);
  bonusPos = d.spot;
  randomBonus = d.pickup;
  if (!bonuses.empty()) nextWait();
}

}  // namespace pd
