/*
 * Holds the settings of a joint whose three linear and three angular axes are configured one by
 * one. Getters return copies, so a change takes effect only through a setter, which also reports
 * it. Nothing is converted on the way in: describe() turns the stored values into rows when asked.
 * By default every axis is free.
 */
#pragma once
// A joint with per-axis motions, limits and angular drives. The drives pull
// the body towards the target rotation, given in the joint frame relative to
// the starting pose; the target is kept exactly as written (non-unit values
// included) and only a normalised copy is used for driving.
#include "platform/physics/joint.h"

namespace pd {

// XAndYZ gives the x axis its own drive and lets y and z share another; Slerp uses a single drive
// for all three.
enum class RotationDriveMode { XAndYZ, Slerp };

class ConfigurableJoint final : public ComponentOf<ConfigurableJoint, Joint> {
 public:
  // Together with axis() this determines the joint's basis.
  Vec3 secondaryAxis() const { return secondaryAxis_; }
  void setSecondaryAxis(const Vec3& a);

  // Index 0, 1, 2 means x, y, z in both motion arrays, and describe() copies them in that order.
  JointMotion xMotion() const { return linear_[0]; }
  JointMotion yMotion() const { return linear_[1]; }
  JointMotion zMotion() const { return linear_[2]; }
  JointMotion angularXMotion() const { return angular_[0]; }
  JointMotion angularYMotion() const { return angular_[1]; }
  JointMotion angularZMotion() const { return angular_[2]; }
  void setXMotion(JointMotion m) { setMotion(linear_[0], m); }
  void setYMotion(JointMotion m) { setMotion(linear_[1], m); }
  void setZMotion(JointMotion m) { setMotion(linear_[2], m); }
  void setAngularXMotion(JointMotion m) { setMotion(angular_[0], m); }
  void setAngularYMotion(JointMotion m) { setMotion(angular_[1], m); }
  void setAngularZMotion(JointMotion m) { setMotion(angular_[2], m); }

  // One limit serves all three linear axes and is passed on without conversion.
  SoftJointLimit linearLimit() const { return linearLimit_; }
  void setLinearLimit(SoftJointLimit l);
  // Degrees.
  SoftJointLimit lowAngularXLimit() const { return lowX_; }
  // Low and high keep their signs: -20 and 70 degrees become about -0.349 and 1.222 radians.
  SoftJointLimit highAngularXLimit() const { return highX_; }
  // Only the size counts: 40 and -40 both allow -40 to 40 degrees.
  SoftJointLimit angularYLimit() const { return limitY_; }
  SoftJointLimit angularZLimit() const { return limitZ_; }
  void setLowAngularXLimit(SoftJointLimit l);
  void setHighAngularXLimit(SoftJointLimit l);
  void setAngularYLimit(SoftJointLimit l);
  void setAngularZLimit(SoftJointLimit l);

  Quat targetRotation() const { return targetRotation_; }
  void setTargetRotation(const Quat& q);
  Vec3 targetAngularVelocity() const { return targetAngularVelocity_; }
  void setTargetAngularVelocity(const Vec3& w);

  JointDrive angularXDrive() const { return xDrive_; }
  JointDrive angularYZDrive() const { return yzDrive_; }
  JointDrive slerpDrive() const { return slerpDrive_; }
  void setAngularXDrive(const JointDrive& d);
  void setAngularYZDrive(const JointDrive& d);
  void setSlerpDrive(const JointDrive& d);
  RotationDriveMode rotationDriveMode() const { return driveMode_; }
  void setRotationDriveMode(RotationDriveMode m);

  // Reuses the basis already in rows if the axes match, so passing the same object again saves
  // work.
  void describe(JointRows& rows) const override;

 private:
  void setMotion(JointMotion& field, JointMotion m);
  Vec3 secondaryAxis_{0, 1, 0};
  JointMotion linear_[3] = {JointMotion::Free, JointMotion::Free, JointMotion::Free};
  JointMotion angular_[3] = {JointMotion::Free, JointMotion::Free, JointMotion::Free};
  SoftJointLimit linearLimit_;
  SoftJointLimit lowX_, highX_, limitY_, limitZ_;
  // The w component comes first, so this is the identity, meaning no turn.
  Quat targetRotation_{1, 0, 0, 0};
  Vec3 targetAngularVelocity_{0};
  JointDrive xDrive_{0, 0, mathf::Infinity};
  JointDrive yzDrive_{0, 0, mathf::Infinity};
  JointDrive slerpDrive_{0, 0, mathf::Infinity};
  RotationDriveMode driveMode_ = RotationDriveMode::XAndYZ;
};

}  // namespace pd
