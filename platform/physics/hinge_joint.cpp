/*
 * Stores hinge settings and turns them into the solver rows that PhysicsWorld::updateJoints asks
 * for. Each setter also wakes the joint's bodies, because rows are refilled only while one of them
 * is awake. Settings are in degrees and rows in radians, so describe converts one way, and angle
 * and velocity the other.
 */
#include "platform/physics/hinge_joint.h"

namespace pd {

void HingeJoint::setUseMotor(bool on) {
  useMotor_ = on;
  settingsChanged();
}
void HingeJoint::setMotor(const JointMotor& m) {
  motor_ = m;
  settingsChanged();
}
void HingeJoint::setUseSpring(bool on) {
  useSpring_ = on;
  settingsChanged();
}
void HingeJoint::setSpring(const JointSpring& s) {
  spring_ = s;
  settingsChanged();
}
void HingeJoint::setUseLimits(bool on) {
  useLimits_ = on;
  settingsChanged();
}
void HingeJoint::setLimits(const JointLimits& l) {
  limits_ = l;
  settingsChanged();
}

float HingeJoint::angle() const { return angles().x * mathf::Rad2Deg; }
float HingeJoint::velocity() const { return relativeAngularVelocity().x * mathf::Rad2Deg; }

void HingeJoint::describe(JointRows& rows) const {
  // The reset keeps the linear axes at their Locked default, which holds the pivots together.
  rows = JointRows{};
  rows.basis = basisFrom(axis(), vec3::up);
  rows.angular[0] = useLimits_ ? JointMotion::Limited : JointMotion::Free;
  rows.angular[1] = rows.angular[2] = JointMotion::Locked;
  // Limits may be given in either order: min 90 and max -90 still allow -90 to 90.
  rows.angularLow[0] = std::min(limits_.min, limits_.max) * mathf::Deg2Rad;
  rows.angularHigh[0] = std::max(limits_.min, limits_.max) * mathf::Deg2Rad;
  rows.motor = useMotor_;
  rows.motorVelocity = motor_.targetVelocity * mathf::Deg2Rad;
  rows.motorForce = motor_.force;
  rows.freeSpin = motor_.freeSpin;
  rows.spring = useSpring_;
  rows.springK = spring_.spring;
  rows.springC = spring_.damper;
  rows.springTarget = spring_.targetPosition * mathf::Deg2Rad;
}

void FixedJoint::describe(JointRows& rows) const {
  rows = JointRows{};
  rows.angular[0] = rows.angular[1] = rows.angular[2] = JointMotion::Locked;
}

}  // namespace pd
