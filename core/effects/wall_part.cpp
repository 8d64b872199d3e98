#include "core/effects/wall_part.h"

#include "core/effects/particle_repo.h"
#include "platform/diag/log.h"

namespace pd {

void wallPart::registerMethods(MethodTable& m) { m.add("finishAnimation", [this] { finishAnimation(); }); }

void wallPart::playAnimation() {
  if (!wallAnim) {
    // Without its clip the end event never comes, so the part returns now.
    log::debug("effects", "'" + gameObject().name + "' has no clip; returned at once");
    finishAnimation();
    return;
  }
  wallAnim->play();
}

void wallPart::finishAnimation() {
  if (partRepo)
    partRepo->listWall(this);
  else
    log::debug("effects", "'" + gameObject().name + "' has no pool to return to");
}

}  // namespace pd
