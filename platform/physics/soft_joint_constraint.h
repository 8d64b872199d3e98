#pragma once
// Internal: one Bullet constraint for every joint kind. Locks and limits are
// stiff rows; drives and springs are soft rows whose ERP and CFM come from
// the spring, damper and step (an implicit spring-damper, stable at any
// stiffness once DriveSolver fixes the CFM scaling).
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

  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;
  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }

 private:
  struct Row {
    btVector3 linear{0, 0, 0};  // zero for angular rows
    btVector3 angularA{0, 0, 0};
    btVector3 angularB{0, 0, 0};
    btScalar velocity = 0;
    btScalar cfm = 0;
    btScalar lo = -SIMD_INFINITY;
    btScalar hi = SIMD_INFINITY;
  };
  void plan();
  void addLinear(const btVector3& n, const btVector3& rA, const btVector3& rB, btScalar velocity, btScalar lo,
                 btScalar hi);
  void addAngular(const btVector3& u, btScalar velocity, btScalar cfm, btScalar lo, btScalar hi);
  void addSoft(const btVector3& u, btScalar error, btScalar k, btScalar c, btScalar targetVelocity, btScalar maxForce);

  PhysicsObject* a_;
  PhysicsObject* b_;
  Row planned_[18];
  int count_ = 0;
};

// Rotation vector (radians) of the shorter arc of q.
Vec3 rotationVector(Quat q);

}  // namespace pd
