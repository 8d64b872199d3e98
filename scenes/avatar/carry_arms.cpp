/*
 * Stores the joints of both upper and lower arms in the hub and resets their base rotations to
 * identity. An unset arm part leaves its joint field null.
 */
#include "scenes/avatar/carry_arms.h"

#include "core/avatar/player_settings.h"
#include "platform/physics/configurable_joint.h"

namespace pd {

void carryWithArms(PlayerSettings& hub) {
  auto joint = [](const Ref<GameObject>& part) { return part ? part->getComponent<ConfigurableJoint>() : nullptr; };
  hub.rightArmJoint = joint(hub.UpperRightArm);
  hub.leftArmJoint = joint(hub.UpperLeftArm);
  hub.rightArmJoint2 = joint(hub.LowerRightArm);
  hub.leftArmJoint2 = joint(hub.LowerLeftArm);
  hub.baseQuatRight = hub.baseQuatLeft = hub.baseQuatRight2 = hub.baseQuatLeft2 = quat::identity;
}

}  // namespace pd
