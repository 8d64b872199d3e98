/*
 * Breaks a barrel and releases a clone of the match controller's chicken, standing upright at
 * pitch 0.
 */
#include "core/crates/chicken_box_control.h"

#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"

namespace pd {

void ChickenBoxControl::start() {
  // Must run first, because it finds the gamecontrol read below.
  BreakableProp::start();
  if (gamecontrol) chicken = gamecontrol->chicken;
}

void ChickenBoxControl::chickenCheck() {
  if (!breakable()) return;
  playBurst();
  // Only the sound depends on this setting; the burst plays regardless.
  if (prefs().getInt(keys::whatSound) == 1) playHitSound();
  if (chicken)
    releaseClone(*chicken, 0);
  else
    log::debug("crates", "'" + gameObject().name + "' has no chicken to release");
  finishBreak();
}

}  // namespace pd
