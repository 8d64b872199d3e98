/*
 * Takes one random pickup out of the caller's list and shows it at a random spot. The caller's
 * list is changed in place, and its being empty afterwards is the sign to stop scheduling drops.
 */
#include "minigames_first/finder/pickup_drop.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd {

PickupDrop dropPickup(Engine& e, const std::vector<Ref<Transform>>& spots, std::vector<Ref<GameObject>>& pickups,
                      const std::string& owner) {
  std::erase_if(pickups, [](const Ref<GameObject>& p) { return !p; });
  if (spots.empty() || pickups.empty()) {
    log::warning("pickups", owner + ": no spot or no pickup left to drop");
    // Emptied even when only the spots are lacking, so that the caller's timer ends.
    pickups.clear();
    return {};
  }
  PickupDrop d;
  // Relies on the upper bound being left out: three spots must give 0, 1 or 2.
  d.spot = spots[static_cast<size_t>(e.random().rangeInt(0, static_cast<int>(spots.size())))];
  const size_t which = static_cast<size_t>(e.random().rangeInt(0, static_cast<int>(pickups.size())));
  d.pickup = pickups[which];
  pickups.erase(pickups.begin() + static_cast<std::ptrdiff_t>(which));
  if (GameObject* g = d.pickup.get()) {
    // If the chosen spot is gone the pickup still shows, where it already stands.
    if (Transform* at = d.spot.get()) g->transform().setPosition(at->position());
    g->setActive(true);
  }
  return d;
}

}  // namespace pd
