/*
 * Draws a random entry below both the caller's bound and the list's size and plays it, skipping
 * null sources.
 */
#include "boxing/sound_pick.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace pd {

void playPick(const std::vector<Ref<AudioSource>>& list, int bound) {
  const int n = std::min(bound, static_cast<int>(list.size()));
  if (n <= 0) return;
  playSound(list[static_cast<size_t>(rnd().rangeInt(0, n))]);
}

void playSound(const Ref<AudioSource>& s) {
  if (s) s->play();
}

}  // namespace pd
