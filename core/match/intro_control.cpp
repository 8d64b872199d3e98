/*
 * Forwards two named animation events, one to the click sound and one to the match controller.
 * Either reference may be unset, and the event then leaves only a debug line.
 */
#include "core/match/intro_control.h"

#include "core/match/game_control.h"
#include "platform/audio/audio_source.h"
#include "platform/diag/log.h"

namespace pd {

void introControl::registerMethods(MethodTable& m) {
  m.add("clickPlay", [this] { clickPlay(); });
  m.add("introFinish", [this] { introFinish(); });
}

// Not gated on the sound switch.
void introControl::clickPlay() {
  if (AudioSource* s = clickSound.get())
    s->play();
  else
    log::debug("match", "intro click sound is not set");
}

void introControl::introFinish() {
  if (GameControl* g = gamecontrol.get())
    g->startFight();
  else
    log::debug("match", "intro has no match controller to start");
}

}  // namespace pd
