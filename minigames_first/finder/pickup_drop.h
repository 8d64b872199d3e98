#pragma once
// One drop of a pickup spawner: a random spot and a random pickup of the
// lists; the pickup moves there, shows and leaves the list. The finder's
// controller and the hunter's `PowerUpSpawn` both drop their pickups so.
#include <string>
#include <vector>

#include "platform/core/game_object.h"

namespace pd {

class Engine;

struct PickupDrop {
  Ref<Transform> spot;
  Ref<GameObject> pickup;
};

// Nothing is dropped (and the owner says so once) when either list is empty
// or holds only missing entries.
PickupDrop dropPickup(Engine& e, const std::vector<Ref<Transform>>& spots, std::vector<Ref<GameObject>>& pickups,
                      const std::string& owner);

}  // namespace pd
