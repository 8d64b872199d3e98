/*
 * Breaks a crate and releases one random entry of its list. The field's name decides between
 * waking a scene pinata and cloning a template.
 */
#include "core/crates/bonus_box_control.h"

#include "platform/core/engine.h"
#include "platform/diag/log.h"

namespace pd {

void BonusBoxControl::chickenCheck() {
  if (!breakable()) return;
  playBurst();
  playHitSound();
  GameObject* picked = nullptr;
  // The upper bound is left out: three entries give an index from 0 to 2.
  if (!Bonus.empty()) picked = Bonus[engine().random().rangeInt(0, static_cast<int>(Bonus.size()))].get();
  if (!picked) {
    log::debug("crates", "'" + gameObject().name + "' has nothing to release");
  } else if (inField("3_Hunter")) {
    launchPinata(*picked);
  } else {
    const bool slicer = inField("2_Slicer");
    GameObject* clone = releaseClone(*picked, slicer ? 0.0f : -90.0f);
    // A chicken let out in the slicer field can be sliced at once.
    if (slicer) sendMessage(clone, "setCanGetDamage", true, true);
  }
  finishBreak();
}

// Moves and wakes the listed object itself, so no clone is made.
void BonusBoxControl::launchPinata(GameObject& pinata) {
  Transform& t = pinata.transform();
  t.setParent(mainParent.get());
  t.setLocalPosition(transform().localPosition());
  turnToFlatYaw(t, -90);
  pinata.setActive(true);
  chickenSpawn = &pinata;
  sendMessage(&pinata, "startPinata", {}, true);
}

}  // namespace pd
