/*
 * Hands the field's ready-built arrows and bursts to the scene's shared effect pools. Each gets
 * its pool reference before it is added. Without pools, a warning is logged and nothing is handed
 * over.
 */
#include "scenes/hunter/hunter_pools.h"

#include "core/effects/particle_repo.h"
#include "minigames_first/hunter/arrow_control.h"
#include "minigames_first/hunter/pinata_destroy_part.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd {

void HunterPools::awake() {
  ParticleRepo* repo = engine().findObjectOfType<ParticleRepo>();
  if (!repo) {
    log::warning("hunter", "the scene has no effect pools; the crossbows will not fire");
    return;
  }
  for (const Ref<arrowControl>& a : arrows) {
    // Unset entries are skipped.
    if (!a) continue;
    a->partRepo = repo;
    repo->arrows.add(a.get());
  }
  for (const Ref<pinataDestroyPart>& b : bursts) {
    if (!b) continue;
    b->partRepo = repo;
    repo->pinDestroyParts.add(b.get());
  }
}

}  // namespace pd
