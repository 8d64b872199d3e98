#pragma once
// The pieces a look puts on a figure, as primitive stand-ins on its costume
// anchors: the bear head (look 1), the part sets of the other five costumes
// (looks 0, 2, 3, 4, 5) and the hats of the skins (some skins have none).
// Everything is built switched off; the wardrobe and the looks in play show
// what the worn look needs.
#include <array>
#include <vector>

#include "core/avatar/body_parts.h"
#include "platform/core/game_object.h"

namespace pd {

class Engine;

// The costumes made of part sets, in look order.
enum class CostumeSet { Unicorn, Robo, Dino, Plumbo, Cubrik, Count };

struct LookPieces {
  Ref<GameObject> bear;  // on the head anchor
  // Per set, one slot per costume anchor (head first); empty where the
  // costume has nothing.
  std::array<std::vector<Ref<GameObject>>, static_cast<size_t>(CostumeSet::Count)> sets;
  std::vector<Ref<GameObject>> hats;  // one slot per look; empty slots for no hat
};

// `anchors` in costume-anchor order (body_part::anchorPart).
LookPieces buildLookPieces(Engine& e, const std::array<GameObject*, body_part::AnchorCount>& anchors);

// Only the hats, for a figure that wears nothing else.
std::vector<Ref<GameObject>> buildHats(Engine& e, GameObject& headAnchor);

}  // namespace pd
