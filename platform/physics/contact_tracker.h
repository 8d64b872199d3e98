#pragma once
// Internal: touching collider pairs as of the last step, in creation order.
#include <cstdint>
#include <map>
#include <utility>

#include "platform/physics/collision.h"

namespace pd {

struct ContactTracker {
  struct Pair {
    Collider* a = nullptr;  // the older collider
    Collider* b = nullptr;
    bool trigger = false;
    bool seen = false;   // touching in this step
    bool fresh = false;  // began in this step
    bool hasPoint = false;
    ContactPoint point;  // as seen from a
  };
  std::map<std::pair<uint64_t, uint64_t>, Pair> pairs;

  // A collider that leaves the world takes its pairs along, with no exit.
  void forget(const Collider& c);
};

}  // namespace pd
