#include "boxing/control_layout.h"

#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

namespace pd {

BoxingControlLayout boxingControlLayout(bool againstComputer, bool mirrored) {
  BoxingControlLayout l;
  if (againstComputer) {
    l.p1VsBot = true;
  } else if (mirrored) {
    l.p1Reverse = l.altReverse = true;
  } else {
    l.p1 = l.alt = true;
  }
  return l;
}

bool mirroredBoxingLayout() { return prefs().getString(keys::JoystickLeftRightSC) != "False"; }

}  // namespace pd
