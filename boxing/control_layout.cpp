/*
 * Turns the two mode flags into the groups to show; against the computer, `mirrored` is ignored.
 */
#include "boxing/control_layout.h"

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

}  // namespace pd
