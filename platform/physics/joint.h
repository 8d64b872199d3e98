#pragma once
// Joints between a body and a connected body (or the world). The joint sits
// on the object of its own body. A joint that breaks tells the components on
// its object through onJointBreak and is then destroyed.
#include <limits>
#include <memory>

#include "platform/core/component.h"
#include "platform/math/mathf.h"
#include "platform/math/quat.h"

namespace pd {

class PhysicsWorld;
class Rigidbody;
class SoftJointConstraint;

enum class JointMotion { Locked, Limited, Free };

struct JointDrive {
  float positionSpring = 0;
  float positionDamper = 0;
  float maximumForce = mathf::Infinity;
};

struct SoftJointLimit {
  float limit = 0;  // metres or degrees
};

// What a joint asks of the solver each step, in the joint frame (x = axis,
// y = secondary axis, z = their cross product). Angles in radians.
struct JointRows {
  Quat basis{1, 0, 0, 0};  // the joint frame in the body's frame
  // What `basis` was made from; not a number until it is made.
  Vec3 basisAxis{std::numeric_limits<float>::quiet_NaN()}, basisSecondary{0};
  JointMotion linear[3] = {JointMotion::Locked, JointMotion::Locked, JointMotion::Locked};
  JointMotion angular[3] = {JointMotion::Free, JointMotion::Free, JointMotion::Free};
  float linearLimit = 0;
  float angularLow[3] = {0, 0, 0};  // relative to the starting pose
  float angularHigh[3] = {0, 0, 0};
  // Drives pull the joint-space rotation from the start towards `goal`.
  Quat goal{1, 0, 0, 0};
  Vec3 targetVelocity{0};
  JointDrive drive[3];
  // Hinge extras about joint x.
  bool motor = false;
  float motorVelocity = 0;
  float motorForce = 0;
  bool freeSpin = false;
  bool spring = false;
  float springK = 0;
  float springC = 0;
  float springTarget = 0;
};

class Joint : public Component {
 public:
  Joint() = default;
  Joint(const Joint& o);
  ~Joint() override;

  Rigidbody* connectedBody() const;
  void setConnectedBody(Rigidbody* b);
  // Local to this object.
  Vec3 anchor() const { return anchor_; }
  void setAnchor(const Vec3& a);
  Vec3 axis() const { return axis_; }
  void setAxis(const Vec3& a);
  // Local to the connected body (world when none). Derived from the anchor
  // when the joint forms, unless set.
  bool autoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
  void setAutoConfigureConnectedAnchor(bool on);
  Vec3 connectedAnchor() const { return connectedAnchor_; }
  void setConnectedAnchor(const Vec3& a);
  float breakForce() const { return breakForce_; }
  void setBreakForce(float f) { breakForce_ = f; }
  float breakTorque() const { return breakTorque_; }
  void setBreakTorque(float t) { breakTorque_ = t; }
  bool enableCollision() const { return enableCollision_; }
  void setEnableCollision(bool on);
  // Force and torque the joint applied in the last step.
  Vec3 currentForce() const { return currentForce_; }
  Vec3 currentTorque() const { return currentTorque_; }

  void onEnable() override;
  void onDisable() override;

  virtual void describe(JointRows& rows) const = 0;

 protected:
  // Wakes the bodies so the change acts.
  void settingsChanged();
  // Rebuilds the joint at the next step.
  void frameChanged();
  // The joint frame from the axis and a secondary axis.
  static Quat basisFrom(const Vec3& axis, const Vec3& secondary);
  // Relative rotation of the joint frame now, as a rotation vector per axis
  // (radians), measured from the starting pose; zero while not formed.
  Vec3 angles() const;
  Vec3 relativeAngularVelocity() const;

 private:
  friend class PhysicsWorld;
  Ref<Rigidbody> connectedBody_;
  Vec3 anchor_{0};
  Vec3 axis_{1, 0, 0};
  bool autoConnectedAnchor_ = true;
  Vec3 connectedAnchor_{0};
  float breakForce_ = mathf::Infinity;
  float breakTorque_ = mathf::Infinity;
  bool enableCollision_ = false;
  // World bookkeeping, never copied.
  PhysicsWorld* world_ = nullptr;
  struct ConstraintDeleter {
    void operator()(SoftJointConstraint* c) const;
  };
  std::unique_ptr<SoftJointConstraint, ConstraintDeleter> constraint_;
  bool dirty_ = true;
  bool broken_ = false;
  float breakingForce_ = 0;
  Vec3 currentForce_{0};
  Vec3 currentTorque_{0};
};

}  // namespace pd
