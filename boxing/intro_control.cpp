/*
 * Registers three methods by name, so that events can reach them, and passes them on to the click
 * sound or the match controller. A missing link is tolerated: the click and the fight start log
 * it, the fighter reset does nothing.
 */
#include "boxing/intro_control.h"

#include "boxing/game_control.h"
#include "platform/audio/audio_source.h"
#include "platform/diag/log.h"

namespace pd {

void introControlBoxing::registerMethods(MethodTable& m) {
  m.add("clickPlay", [this] { clickPlay(); });
  m.add("introFinish", [this] { introFinish(); });
  m.add("setBack", [this] { setBack(); });
}

void introControlBoxing::clickPlay() {
  if (AudioSource* s = clickSound.get())
    s->play();
  else
    log::debug("boxing", "intro click sound is not set");
}

void introControlBoxing::introFinish() {
  if (GameControlBoxing* g = gamecontrol.get())
    g->startFight();
  else
    log::debug("boxing", "intro has no match controller to start");
}

void introControlBoxing::setBack() {
  if (GameControlBoxing* g = gamecontrol.get()) g->waitSetSide();
}

}  // namespace pd
