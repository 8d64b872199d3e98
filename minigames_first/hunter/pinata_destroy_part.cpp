/*
 * Hands a finished burst back to the particle repo, if there is one.
 */
#include "minigames_first/hunter/pinata_destroy_part.h"

#include "core/effects/particle_repo.h"

namespace pd {

void pinataDestroyPart::giveBack() {
  if (ParticleRepo* r = repo()) r->listPinDestroy(this);
}

}  // namespace pd
