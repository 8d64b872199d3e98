#pragma once
// Internal: touching collider pairs as of the last step, in creation order.
#include <cstdint>
#include <vector>

#include "platform/physics/collision.h"

namespace pd {

class Component;

struct ContactTracker {
  struct Pair {
    uint64_t first = 0, second = 0;  // the colliders' instance ids, older first
    Collider* a = nullptr;           // the older collider
    Collider* b = nullptr;
    bool trigger = false;
    ContactPoint point;  // as seen from a
    bool operator<(const Pair& o) const { return first != o.first ? first < o.first : second < o.second; }
    bool same(const Pair& o) const { return first == o.first && second == o.second; }
  };
  enum class Phase { Exit, Enter, Stay };
  // A copy: handlers may take colliders out of the world meanwhile.
  struct Event {
    Phase phase;
    Pair pair;
  };

  std::vector<Pair> touching;  // sorted by ids
  // Scratch kept between steps so a step allocates nothing.
  struct Key {
    uint64_t first, second;
    int index;  // into `seen`, which keeps the manifold order for ties
    bool operator<(const Key& o) const {
      if (first != o.first) return first < o.first;
      return second != o.second ? second < o.second : index < o.index;
    }
  };
  std::vector<Pair> seen;
  std::vector<Key> keys;          // `seen` in id order; kept while the pairs come as before
  std::vector<uint64_t> seenIds;  // the ids of `seen`, in manifold order
  std::vector<Pair> found;
  std::vector<Event> events;
  std::vector<Component*> receivers;
  Collision collision;

  // A collider that leaves the world takes its pairs along, with no exit.
  void forget(const Collider& c);
};

}  // namespace pd
