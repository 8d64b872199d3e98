/*
 * Reads the fighter's current key every frame, so a changed binding applies at once; without a
 * fighter it does nothing.
 */
#include "scenes/boxing/punch_keys.h"

#include "boxing/player_controller.h"
#include "platform/input/input_system.h"

namespace pd {

void PunchKeys::update() {
  playerControllerBoxing* p = fighter.get();
  if (!p) return;
  if (Input::getKeyDown(p->punchKeycode)) p->punchKeycodeButtonTRUE();
  if (Input::getKeyUp(p->punchKeycode)) p->punchKeycodeButtonFALSE();
}

}  // namespace pd
