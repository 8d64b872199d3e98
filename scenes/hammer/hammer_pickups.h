#pragma once
// The five pickups of the hammer field, each with one kind flag: a bigger
// hammer, a smaller one, the hammer gun, two hammers and a coin. The field
// set shows one of three after its wait; crates release the other two.
// Every pickup lies on its back, so the spin about its local z turns it
// about the vertical, and it reaches from the ground above the hammers'
// sweep, so a hammer head or a body can take it.
#include <vector>

namespace pd {

class Engine;
class GameObject;
class Transform;

struct HammerPickups {
  std::vector<GameObject*> shown;       // for the field set: bigger, fire, coin
  std::vector<GameObject*> fromCrates;  // templates for the crates: smaller, two hammers
};

// Builds the pickups, hidden, under `field`, with the burst where one is
// taken and the coin's flight across the interface.
HammerPickups buildHammerPickups(Engine& e, Transform& field);

}  // namespace pd
