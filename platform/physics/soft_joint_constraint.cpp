#include "platform/physics/soft_joint_constraint.h"

#include <cmath>

namespace pd {

namespace {
constexpr btScalar Erp = 0.2f;
const Vec3 Unit[3] = {vec3::right, vec3::up, vec3::forward};
}  // namespace

Vec3 rotationVector(Quat q) {
  if (q.w < 0) q = -q;
  Vec3 v(q.x, q.y, q.z);
  float s = glm::length(v);
  if (s < 1e-9f) return 2.0f * v;
  return v * (2.0f * std::atan2(s, q.w) / s);
}

SoftJointConstraint::SoftJointConstraint(PhysicsObject& a, PhysicsObject* b)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, *a.rigid(), b ? *b->rigid() : getFixedBody()), a_(&a), b_(b) {
  setJointFeedback(&feedback);
  enableFeedback(true);
}

Quat SoftJointConstraint::rotationA() const { return normalize(fromBt(a_->objectPose().getRotation())); }
Quat SoftJointConstraint::rotationB() const {
  return b_ ? normalize(fromBt(b_->objectPose().getRotation())) : quat::identity;
}

Vec3 SoftJointConstraint::anglesFromStart() const {
  Quat r = inverse(rotationB()) * rotationA();
  const Quat& w = rows.basis;
  return rotationVector(inverse(w) * inverse(start) * r * w);
}

Vec3 SoftJointConstraint::relativeAngularVelocity() const {
  Vec3 rel = fromBt(m_rbA.getAngularVelocity() - m_rbB.getAngularVelocity());
  Quat frame = rotationB() * start * rows.basis;
  return inverse(frame) * rel;
}

void SoftJointConstraint::addLinear(const btVector3& n, const btVector3& rA, const btVector3& rB, btScalar velocity,
                                    btScalar lo, btScalar hi) {
  if (count_ >= 18) return;
  Row& r = planned_[count_++];
  r = Row{};
  r.linear = n;
  r.angularA = rA.cross(n);
  r.angularB = -rB.cross(n);
  r.velocity = velocity;
  r.lo = lo;
  r.hi = hi;
}

void SoftJointConstraint::addAngular(const btVector3& u, btScalar velocity, btScalar cfm, btScalar lo, btScalar hi) {
  if (count_ >= 18) return;
  Row& r = planned_[count_++];
  r = Row{};
  r.angularA = u;
  r.angularB = -u;
  r.velocity = velocity;
  r.cfm = cfm;
  r.lo = lo;
  r.hi = hi;
}

// Backward Euler of a spring-damper: ERP = hk/(hk+c), CFM = 1/(h(hk+c)).
void SoftJointConstraint::addSoft(const btVector3& u, btScalar error, btScalar k, btScalar c, btScalar targetVelocity,
                                  btScalar maxForce) {
  if (k <= 0 && c <= 0) return;
  k = k > 0 ? k : 0;
  c = c > 0 ? c : 0;
  btScalar h = step;
  btScalar erp = h * k / (h * k + c);
  btScalar cfm = 1 / (h * (h * k + c));
  btScalar v = -erp * error / h + (1 - erp) * targetVelocity;
  btScalar bound = std::isfinite(maxForce) ? std::fabs(maxForce) * h : SIMD_INFINITY;
  addAngular(u, v, cfm, -bound, bound);
}

void SoftJointConstraint::plan() {
  count_ = 0;
  btScalar fps = 1 / step;
  const btTransform& ta = m_rbA.getCenterOfMassTransform();
  const btTransform& tb = m_rbB.getCenterOfMassTransform();
  // Each side's object pose once; rotationA/B() would rebuild it.
  btTransform poseA = a_->objectPose();
  btTransform poseB = b_ ? b_->objectPose() : btTransform::getIdentity();
  Quat qa = normalize(fromBt(poseA.getRotation()));
  Quat qb = b_ ? normalize(fromBt(poseB.getRotation())) : quat::identity;
  btVector3 pa = poseA * toBt(pivotA);
  btVector3 pb = b_ ? poseB * toBt(pivotB) : toBt(pivotB);
  btVector3 rA = pa - ta.getOrigin();
  btVector3 rB = pb - tb.getOrigin();
  leverA = rA;
  btVector3 d = pa - pb;

  const JointRows& j = rows;
  Quat frame0 = qb * start * j.basis;  // joint frame on the connected side
  btVector3 axes0[3];
  for (int i = 0; i < 3; ++i) axes0[i] = toBt(frame0 * Unit[i]);

  bool allLocked = j.linear[0] == JointMotion::Locked && j.linear[1] == JointMotion::Locked &&
                   j.linear[2] == JointMotion::Locked;
  for (int i = 0; i < 3; ++i) {
    btVector3 n = allLocked ? toBt(Unit[i]) : axes0[i];
    btScalar di = d.dot(n);
    JointMotion m = allLocked ? JointMotion::Locked : j.linear[i];
    if (m == JointMotion::Locked) {
      addLinear(n, rA, rB, -Erp * fps * di, -SIMD_INFINITY, SIMD_INFINITY);
    } else if (m == JointMotion::Limited) {
      btScalar lim = std::fabs(j.linearLimit);
      if (di > lim) addLinear(n, rA, rB, -Erp * fps * (di - lim), -SIMD_INFINITY, 0);
      if (di < -lim) addLinear(n, rA, rB, -Erp * fps * (di + lim), 0, SIMD_INFINITY);
    }
  }

  Quat r = inverse(qb) * qa;
  Vec3 e0 = rotationVector(inverse(j.basis) * inverse(start) * r * j.basis);
  for (int i = 0; i < 3; ++i) {
    if (j.angular[i] == JointMotion::Locked) {
      addAngular(axes0[i], -Erp * fps * e0[i], 0, -SIMD_INFINITY, SIMD_INFINITY);
    } else if (j.angular[i] == JointMotion::Limited) {
      if (e0[i] < j.angularLow[i]) addAngular(axes0[i], Erp * fps * (j.angularLow[i] - e0[i]), 0, 0, SIMD_INFINITY);
      if (e0[i] > j.angularHigh[i])
        addAngular(axes0[i], -Erp * fps * (e0[i] - j.angularHigh[i]), 0, -SIMD_INFINITY, 0);
    }
  }

  // Drives: the error of the relative rotation from the goal, per joint axis.
  bool anyDrive = false;
  for (int i = 0; i < 3; ++i)
    if (j.angular[i] != JointMotion::Locked && (j.drive[i].positionSpring > 0 || j.drive[i].positionDamper > 0))
      anyDrive = true;
  if (anyDrive) {
    Quat goal = start * j.basis * j.goal * inverse(j.basis);
    Quat frame = qb * goal * j.basis;
    Vec3 e = rotationVector(inverse(frame) * qa * j.basis);
    for (int i = 0; i < 3; ++i) {
      if (j.angular[i] == JointMotion::Locked) continue;
      const JointDrive& dr = j.drive[i];
      addSoft(toBt(frame * Unit[i]), e[i], dr.positionSpring, dr.positionDamper, j.targetVelocity[i],
              dr.maximumForce);
    }
  }

  if (j.angular[0] != JointMotion::Locked) {
    if (j.motor && j.motorForce > 0) {
      btScalar bound = std::isfinite(j.motorForce) ? j.motorForce * step : SIMD_INFINITY;
      btScalar lo = -bound, hi = bound;
      if (j.freeSpin) (j.motorVelocity >= 0 ? lo : hi) = 0;
      addAngular(axes0[0], j.motorVelocity, 0, lo, hi);
    }
    if (j.spring) addSoft(axes0[0], e0[0] - j.springTarget, j.springK, j.springC, 0, mathf::Infinity);
  }
}

void SoftJointConstraint::getInfo1(btConstraintInfo1* info) {
  plan();
  info->m_numConstraintRows = count_;
  info->nub = 0;
}

void SoftJointConstraint::getInfo2(btConstraintInfo2* info) {
  int s = info->rowskip;
  for (int i = 0; i < count_; ++i) {
    const Row& r = planned_[i];
    for (int k = 0; k < 3; ++k) {
      info->m_J1linearAxis[i * s + k] = r.linear[k];
      info->m_J1angularAxis[i * s + k] = r.angularA[k];
      if (info->m_J2linearAxis) info->m_J2linearAxis[i * s + k] = -r.linear[k];
      if (info->m_J2angularAxis) info->m_J2angularAxis[i * s + k] = r.angularB[k];
    }
    info->m_constraintError[i * s] = r.velocity;
    info->cfm[i * s] = r.cfm;
    info->m_lowerLimit[i * s] = r.lo;
    info->m_upperLimit[i * s] = r.hi;
  }
}

}  // namespace pd
