/*
 * Adds the field's bombs to the bomb pool of the scene's ParticleRepo, or logs a warning and
 * leaves them out when there is none.
 */
#include "scenes/slicer/bomb_stock.h"

#include "core/effects/particle_repo.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd {

void BombStock::awake() {
  auto* repo = engine().findObjectOfType<ParticleRepo>();
  if (!repo) {
    log::warning("slicer", "no effect pools in the scene: the guns fire no bombs");
    return;
  }
  for (const Ref<GameObject>& b : bombs) repo->bombs.add(b.get());
}

}  // namespace pd
