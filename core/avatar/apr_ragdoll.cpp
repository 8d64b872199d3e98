// Going limp, standing up, landing and the pose reset that follows both.
#include "core/avatar/apr_controller.h"
#include "platform/physics/configurable_joint.h"

namespace pd {

namespace bp = body_part;

// Sets one drive on both the X and YZ axes of each limb joint, skipping parts that have no joint.
void APRController::setLimbDrives(const JointDrive& d) {
  // Everything from the head down; the body joint keeps its own drives.
  for (int i = bp::Head; i < bp::Count; ++i) {
    if (ConfigurableJoint* j = joint(i)) {
      j->setAngularXDrive(d);
      j->setAngularYZDrive(d);
    }
  }
}

void APRController::ActivateRagdoll() {
  useStepPrediction = false;
  useControls = false;
  isRagdolled = true;
  // Only the root's X drive is switched off; DeactivateRagdoll puts BalanceOn_ back on that same
  // drive, so the two calls must stay a pair.
  if (ConfigurableJoint* root = joint(bp::Root)) root->setAngularXDrive(DriveOff_);
  setLimbDrives(DriveOff_);
}

void APRController::DeactivateRagdoll() {
  useStepPrediction = true;
  balanced = true;
  if (ConfigurableJoint* root = joint(bp::Root)) root->setAngularXDrive(BalanceOn_);
  setLimbDrives(PoseOn_);
  isRagdolled = false;
  // Strong drives alone would hold whatever targets the joints have now, so this asks the next
  // poseReset to restore the stored ones.
  ResetPose = true;
  useControls = true;
}

void APRController::PlayerLanded() {
  // Foot contacts report repeatedly, so only the change from air to ground may request a reset.
  if (isGrounded) return;
  isGrounded = true;
  ResetPose = true;
}

void APRController::poseReset() {
  if (!ResetPose) return;
  if (ConfigurableJoint* j = joint(bp::Body)) j->setTargetRotation(BodyTarget_);
  // A bomber's arm targets are left as they are.
  if (!isBomber) {
    const std::pair<int, Quat> arms[] = {{bp::UpperRightArm, UpperRightArmTarget_},
                                         {bp::LowerRightArm, LowerRightArmTarget_},
                                         {bp::UpperLeftArm, UpperLeftArmTarget_},
                                         {bp::LowerLeftArm, LowerLeftArmTarget_}};
    for (const auto& [i, target] : arms)
      if (ConfigurableJoint* j = joint(i)) j->setTargetRotation(target);
  }
  ResetPose = false;
}

}  // namespace pd
