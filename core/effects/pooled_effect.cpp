/*
 * Carries one play of an effect from start to return: playWatched raises `start`, update polls the
 * first system while it is up, and finish lowers it and calls the subclass's giveBack.
 */
#include "core/effects/pooled_effect.h"

#include "platform/core/game_object.h"
#include "platform/diag/log.h"
#include "platform/time/time.h"

namespace pd {

void PooledEffect::update() {
  if (!start || Time::frameCount() % 10 != 0) return;
  ParticleList& list = watchedList();
  // An empty list or a lost first entry counts as stopped, so the effect goes back instead of
  // waiting forever.
  if (!list.empty() && list.front() && list.front()->isPlaying()) return;
  finish();
}

void PooledEffect::playWatched() {
  int played = 0;
  for (Ref<ParticleSystem>& p : watchedList()) {
    if (!p) continue;
    p->play();
    ++played;
  }
  start = played > 0;
  if (!start) {
    log::debug("effects", "'" + gameObject().name + "' has nothing to play; returned at once");
    giveBack();
  }
}

void PooledEffect::finish() {
  for (Ref<ParticleSystem>& p : watchedList())
    if (p) p->stop();
  start = false;
  giveBack();
}

void PooledEffect::noPool(const Component& effect) {
  log::debug("effects", "'" + effect.gameObject().name + "' has no pool to return to");
}

void PooledEffect::playSound(const Ref<AudioSource>& s) {
  if (s)
    s->play();
  else
    log::debug("effects", "effect sound missing");
}

}  // namespace pd
