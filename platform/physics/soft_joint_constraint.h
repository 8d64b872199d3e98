#pragma once
// Internal: one Bullet constraint for every joint kind. Locks and limits are
// stiff rows; drives and springs are soft rows whose ERP and CFM come from
// the spring, damper and step (an implicit spring-damper, stable at any
// stiffness). Bullet only sees the constraint to join its bodies into one
// island: DriveSolver takes the planned rows straight from it.
#include "platform/physics/bullet_scene.h"
#include "platform/physics/joint.h"

namespace pd {

class SoftJointConstraint final : public btTypedConstraint {
 public:
  // `b` null: the joint holds `a` to the world.
  SoftJointConstraint(PhysicsObject& a, PhysicsObject* b);

  JointRows rows;
  Vec3 pivotA{0};   // in A's object frame
  Vec3 pivotB{0};   // in B's object frame, or world
  Quat start{1, 0, 0, 0};  // A's rotation relative to B when formed
  btScalar step = 0.02f;
  bool collide = false;  // the two bodies still collide
  btJointFeedback feedback;
  btVector3 leverA{0, 0, 0};  // anchor relative to A's centre at the last solve

  Quat rotationA() const;
  Quat rotationB() const;
  // Rotation vector of the joint frame from its starting pose.
  Vec3 anglesFromStart() const;
  Vec3 relativeAngularVelocity() const;  // in the joint frame
  bool connects(const btRigidBody* body) const { return &m_rbA == body || &m_rbB == body; }
  const PhysicsObject* objectA() const { return a_; }
  const PhysicsObject* objectB() const { return b_; }

  // One row of the joint's rows for this step: J = (linear, angularA) on A
  // and (-linear, angularB) on B, a target velocity, an absolute CFM
  // (velocity per impulse) and impulse bounds.
  struct Row {
    btVector3 linear{0, 0, 0};  // zero for angular rows
    btVector3 angularA{0, 0, 0};
    btVector3 angularB{0, 0, 0};
    btScalar velocity = 0;
    btScalar cfm = 0;
    btScalar lo = -SIMD_INFINITY;
    btScalar hi = SIMD_INFINITY;
    int slot = 0;  // which row this is, step after step
  };
  static constexpr int Slots = 11;  // linear 0-2, locks and limits 3-5, drives 6-8, motor, spring

  // Plans this step's rows from the bodies' poses.
  void plan();
  int rowCount() const { return count_; }
  const Row& row(int i) const { return planned_[i]; }
  // Warm start: the impulse a row ended the last step with.
  btScalar lastImpulse(int slot) const { return impulses_[slot]; }
  void keepImpulse(int slot, btScalar impulse) { next_[slot] = impulse; }
  // Takes the kept impulses as the next warm start and reports the force
  // and torque on A over a step of `h`.
  void endStep(btScalar h);

  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2*) override {}
  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }

 private:
  void addLinear(int slot, const btVector3& n, const btVector3& rA, const btVector3& rB, btScalar velocity, btScalar lo,
                 btScalar hi);
  void addAngular(int slot, const btVector3& u, btScalar velocity, btScalar cfm, btScalar lo, btScalar hi);
  void addSoft(int slot, const btVector3& u, btScalar error, btScalar k, btScalar c, btScalar targetVelocity,
               btScalar maxForce);

  PhysicsObject* a_;
  PhysicsObject* b_;
  Row planned_[18];
  int count_ = 0;
  btScalar impulses_[Slots] = {};
  btScalar next_[Slots] = {};
};

// Rotation vector (radians) of the shorter arc of q.
Vec3 rotationVector(Quat q);

}  // namespace pd
