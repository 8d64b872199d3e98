/*
 * Joins particles and sound for four pooled effects. Each playPart calls playWatched, which starts
 * the inherited watch, and playSound unless the kind is silent. When the watch ends, giveBack asks
 * repo() for the pool, and where an effect has two kinds a member picks the list it returns to.
 */
#include "core/effects/sound_effect_parts.h"

#include <string>

#include "core/effects/particle_repo.h"
#include "platform/diag/log.h"

namespace pd {

void TntPart::playPart() {
  if (whatTnt == 1) playSound(tntSound);
  playWatched();
}

void TntPart::giveBack() {
  ParticleRepo* r = repo();
  if (!r) return;
  if (whatTnt == 1)
    r->listTnt(this);
  else if (whatTnt == 2)
    r->listTnt2(this);
  else
    log::warning("effects", "'" + gameObject().name + "' has whatTnt " + std::to_string(whatTnt) +
                                "; it belongs to no pool and stays out");
}

void bombPart::playPart() {
  playWatched();
  playSound(bombSound);
}

void bombPart::giveBack() {
  ParticleRepo* r = repo();
  if (!r) return;
  if (isRocket)
    r->listRocketBombPart(this);
  else
    r->listBombPart(this);
}

void bulletFirePart::start() {
  // Index into fireClips: a gun reads 0, a launcher 1. With a single clip in the list the
  // launcher's 1 fails the size check, and the source keeps the clip it has.
  const size_t which = isGun ? 0 : 1;
  if (!fireSound || which >= fireClips.size()) {
    log::debug("effects", "'" + gameObject().name + "' keeps its fire sound clip");
    return;
  }
  fireSound->clip = fireClips[which];
}

void bulletFirePart::playPart() {
  playWatched();
  playSound(fireSound);
}

void bulletFirePart::giveBack() {
  ParticleRepo* r = repo();
  if (!r) return;
  if (isGun)
    r->listBullet0Fire(this);
  else
    r->listBulletFire(this);
}

void bulletPart::playPart() {
  playSound(bulletSound);
  playWatched();
}

void bulletPart::giveBack() {
  if (ParticleRepo* r = repo()) r->listBullet(this);
}

}  // namespace pd
