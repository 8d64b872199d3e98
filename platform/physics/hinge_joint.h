#pragma once
// A hinge about one axis with an optional motor, spring and limits (their
// torques add), and a joint that holds two bodies together rigidly.
#include "platform/physics/joint.h"

namespace pd {

struct JointMotor {
  float targetVelocity = 0;  // degrees per second
  float force = 0;
  bool freeSpin = false;  // never brakes
};

struct JointSpring {
  float spring = 0;
  float damper = 0;
  float targetPosition = 0;  // degrees
};

struct JointLimits {
  float min = 0;  // degrees
  float max = 0;
};

class HingeJoint final : public ComponentOf<HingeJoint, Joint> {
 public:
  bool useMotor() const { return useMotor_; }
  void setUseMotor(bool on);
  JointMotor motor() const { return motor_; }
  void setMotor(const JointMotor& m);
  bool useSpring() const { return useSpring_; }
  void setUseSpring(bool on);
  JointSpring spring() const { return spring_; }
  void setSpring(const JointSpring& s);
  bool useLimits() const { return useLimits_; }
  void setUseLimits(bool on);
  JointLimits limits() const { return limits_; }
  void setLimits(const JointLimits& l);

  // Degrees from the starting pose, and degrees per second about the axis.
  float angle() const;
  float velocity() const;

  void describe(JointRows& rows) const override;

 private:
  bool useMotor_ = false;
  JointMotor motor_;
  bool useSpring_ = false;
  JointSpring spring_;
  bool useLimits_ = false;
  JointLimits limits_;
};

class FixedJoint final : public ComponentOf<FixedJoint, Joint> {
 public:
  void describe(JointRows& rows) const override;
};

}  // namespace pd
