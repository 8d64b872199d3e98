/*
 * Each hit text returns to its own list of the pool; without a pool, repo() logs and nothing is
 * returned.
 */
#include "core/effects/text_parts.h"

#include "core/effects/particle_repo.h"

namespace pd {

void textPart::giveBack() {
  if (ParticleRepo* r = repo()) r->listText(this);
}

void superTextPart::giveBack() {
  if (ParticleRepo* r = repo()) r->listSuperText(this);
}

}  // namespace pd
