/*
 * Stores the joint's settings and translates them into solver terms. Each setter writes its field
 * and calls settingsChanged(); describe() later reads all the fields at once and fills a JointRows
 * with the basis, motions, limits in radians, drive goal and drives.
 */
#include "platform/physics/configurable_joint.h"

namespace pd {

void ConfigurableJoint::setSecondaryAxis(const Vec3& a) {
  secondaryAxis_ = a;
  settingsChanged();
}
// The field is one of this joint's own linear_ or angular_ entries, passed by the inline setters.
void ConfigurableJoint::setMotion(JointMotion& field, JointMotion m) {
  field = m;
  settingsChanged();
}
void ConfigurableJoint::setLinearLimit(SoftJointLimit l) {
  linearLimit_ = l;
  settingsChanged();
}
void ConfigurableJoint::setLowAngularXLimit(SoftJointLimit l) {
  lowX_ = l;
  settingsChanged();
}
void ConfigurableJoint::setHighAngularXLimit(SoftJointLimit l) {
  highX_ = l;
  settingsChanged();
}
void ConfigurableJoint::setAngularYLimit(SoftJointLimit l) {
  limitY_ = l;
  settingsChanged();
}
void ConfigurableJoint::setAngularZLimit(SoftJointLimit l) {
  limitZ_ = l;
  settingsChanged();
}
void ConfigurableJoint::setTargetRotation(const Quat& q) {
  targetRotation_ = q;  // raw, bit for bit
  settingsChanged();
}
void ConfigurableJoint::setTargetAngularVelocity(const Vec3& w) {
  targetAngularVelocity_ = w;
  settingsChanged();
}
void ConfigurableJoint::setAngularXDrive(const JointDrive& d) {
  xDrive_ = d;
  settingsChanged();
}
void ConfigurableJoint::setAngularYZDrive(const JointDrive& d) {
  yzDrive_ = d;
  settingsChanged();
}
void ConfigurableJoint::setSlerpDrive(const JointDrive& d) {
  slerpDrive_ = d;
  settingsChanged();
}
void ConfigurableJoint::setRotationDriveMode(RotationDriveMode m) {
  driveMode_ = m;
  settingsChanged();
}

void ConfigurableJoint::describe(JointRows& rows) const {
  // The basis is stored with the axes it was built from and rebuilt only when either differs.
  if (rows.basisAxis != axis() || rows.basisSecondary != secondaryAxis_) {
    rows.basis = basisFrom(axis(), secondaryAxis_);
    rows.basisAxis = axis();
    rows.basisSecondary = secondaryAxis_;
  }
  for (int i = 0; i < 3; ++i) {
    rows.linear[i] = linear_[i];
    rows.angular[i] = angular_[i];
  }
  rows.linearLimit = linearLimit_.limit;
  // X keeps separate low and high limits with their signs. Y and Z are symmetric and ignore the
  // sign: -30 degrees gives about -0.524 to 0.524.
  rows.angularLow[0] = lowX_.limit * mathf::Deg2Rad;
  rows.angularHigh[0] = highX_.limit * mathf::Deg2Rad;
  rows.angularLow[1] = -std::fabs(limitY_.limit) * mathf::Deg2Rad;
  rows.angularHigh[1] = std::fabs(limitY_.limit) * mathf::Deg2Rad;
  rows.angularLow[2] = -std::fabs(limitZ_.limit) * mathf::Deg2Rad;
  rows.angularHigh[2] = std::fabs(limitZ_.limit) * mathf::Deg2Rad;
  // The drive goal is the inverse of the normalised target; a zero target
  // means no turn.
  float len = glm::length(targetRotation_);
  // A length that is tiny, infinite or NaN gives the identity. A target with x = 2 and the rest 0
  // has length 2 and becomes x = -1.
  rows.goal = len > 1e-6f && std::isfinite(len) ? inverse(targetRotation_ / len) : quat::identity;
  rows.targetVelocity = targetAngularVelocity_;
  // The drives of the mode not chosen stay stored but are not passed on.
  if (driveMode_ == RotationDriveMode::Slerp) {
    rows.drive[0] = rows.drive[1] = rows.drive[2] = slerpDrive_;
  } else {
    rows.drive[0] = xDrive_;
    rows.drive[1] = rows.drive[2] = yzDrive_;
  }
}

}  // namespace pd
