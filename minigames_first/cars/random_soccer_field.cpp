/*
 * Draws the pitch's look from the engine's random stream: first a board material, then a single
 * index used in both stripe lists, so that the two stripes belong together. A missing mesh or an
 * empty list skips its own part.
 */
#include "minigames_first/cars/random_soccer_field.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/render/renderer.h"

namespace pd {

void randomSoccerField::start() {
  Random& r = engine().random();
  if (boardMats.empty()) log::warning("cars", "'" + gameObject().name + "' has no board materials; the board keeps its own");
  if (MeshRenderer* board = boardMesh.get(); board && !boardMats.empty()) {
    matCount = r.rangeInt(0, static_cast<int>(boardMats.size()));
    board->setSharedMaterial(boardMats[static_cast<size_t>(matCount)]);
  }
  // The shortest list sets the limit: with 5 and 3 entries the draw gives 0 to 2, so both lookups
  // below stay in range.
  const int pairs = std::min({kPairs, static_cast<int>(oMats.size()), static_cast<int>(dMats.size())});
  if (pairs < kPairs)
    log::warning("cars", "'" + gameObject().name + "' has " + std::to_string(pairs) + " of " +
                             std::to_string(kPairs) + " stripe pairs; drawing from those");
  MeshRenderer* base = baseBoardMesh.get();
  if (pairs <= 0 || !base) return;
  baseMatCount = r.rangeInt(0, pairs);
  mat1 = oMats[static_cast<size_t>(baseMatCount)];
  mat2 = dMats[static_cast<size_t>(baseMatCount)];
  std::vector<MaterialPtr> slots = base->sharedMaterials();
  // The writes below need four slots; materials past the fourth are kept.
  if (slots.size() < 4) slots.resize(4);
  slots[0] = slots[2] = mat1;
  slots[1] = slots[3] = mat2;
  base->setSharedMaterials(std::move(slots));
}

}  // namespace pd
