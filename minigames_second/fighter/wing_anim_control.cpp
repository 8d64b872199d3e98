/*
 * Registers "flyForce" by name and passes each call on to the linked bonus; with no bonus linked
 * it writes a debug line instead.
 */
#include "minigames_second/fighter/wing_anim_control.h"

#include "minigames_second/fighter/fighter_bonus_control.h"
#include "platform/diag/log.h"

namespace pd {

void wingAnimControl::registerMethods(MethodTable& m) { m.add("flyForce", [this] { flyForce(); }); }

void wingAnimControl::flyForce() {
  if (fighterBonusControl* b = bonusControl.get())
    b->addFlyForce();
  else
    log::debug("fighter", "wings without a bonus to push");
}

}  // namespace pd
