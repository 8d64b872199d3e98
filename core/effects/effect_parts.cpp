/*
 * Returns each finished effect to its pool. Where repo() gives none, the effect is not handed
 * back.
 */
#include "core/effects/effect_parts.h"

#include "core/effects/particle_repo.h"

namespace pd {

void smokePart::giveBack() {
  if (ParticleRepo* r = repo()) r->listSmoke(this);
}

void hammerPart::giveBack() {
  if (ParticleRepo* r = repo()) r->listHammer(this);
}

void chickenPart::giveBack() {
  ParticleRepo* r = repo();
  if (!r) return;
  // Blue is tested first, so an effect with both flags set goes to the blue pool.
  if (blueFur)
    r->listBlueFur(this);
  else if (redFur)
    r->listRedFur(this);
  else
    r->listChicken(this);
}

void groundPart::giveBack() {
  if (ParticleRepo* r = repo()) r->listGround(this);
}

void jumpPart::giveBack() {
  if (ParticleRepo* r = repo()) r->listJump(this);
}

void lightPart::giveBack() {
  if (ParticleRepo* r = repo()) r->listLight(this);
}

}  // namespace pd
