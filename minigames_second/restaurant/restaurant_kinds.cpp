/*
 * Both helpers accept an unset source, and only starting depends on soundOn(), so a sound already
 * running can still be paused once effects are off.
 */
#include "minigames_second/restaurant/restaurant_kinds.h"

#include "core/helpers/sound_gates.h"

namespace pd::restaurant {

void playSound(const Ref<AudioSource>& s) {
  if (s && soundOn()) s->play();
}

void pauseSound(const Ref<AudioSource>& s) {
  if (s) s->pause();
}

}  // namespace pd::restaurant
