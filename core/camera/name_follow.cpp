/*
 * Eases a label towards its target each frame, and does nothing without one.
 */
#include "core/camera/name_follow.h"

#include "platform/math/mathf.h"

namespace pd {

void nameFollow::lateUpdate() {
  if (!target) return;
  // The default moveLerp of 10 clamps to 1, which puts the label right on the target; only values
  // below 1 trail.
  transform().setPosition(lerp(transform().position(), target->position(), mathf::clamp01(moveLerp)));
}

}  // namespace pd
