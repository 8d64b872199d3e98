#pragma once
// Arm targets are written only when they change: a write wakes the bodies.
#include "platform/physics/configurable_joint.h"

namespace pd {

inline void aimJoint(const Ref<ConfigurableJoint>& j, const Quat& target) {
  if (j && j->targetRotation() != target) j->setTargetRotation(target);
}

}  // namespace pd
