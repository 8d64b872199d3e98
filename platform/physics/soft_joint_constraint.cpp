/*
 * Plans the solver rows of a joint and carries their impulses from step to step. plan() reads the
 * bodies' poses and the joint settings and fills planned_ with locks, violated limits, drives,
 * motor and spring. The solver warm-starts those rows from lastImpulse and hands its results to
 * keepImpulse. endStep must then run before the next plan(), since it pairs the kept impulses with
 * the rows still in planned_.
 */
#include "platform/physics/soft_joint_constraint.h"

#include <cmath>

namespace pd {

namespace {
// Share of a lock's or limit's position error corrected per step: an error of 0.01 at a step of
// 0.02 asks for a speed of 0.2 * 50 * 0.01 = 0.1.
constexpr btScalar Erp = 0.2f;
const Vec3 Unit[3] = {vec3::right, vec3::up, vec3::forward};
}  // namespace

Vec3 rotationVector(Quat q) {
  // q and -q are the same rotation; a non-negative w selects the arc of at most half a turn.
  if (q.w < 0) q = -q;
  Vec3 v(q.x, q.y, q.z);
  float s = glm::length(v);
  // Near zero the sine of the half angle equals the half angle, so 2v is accurate and the division
  // by s is avoided.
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
  // Removing the starting rotation leaves identity at the starting pose; the basis on both sides
  // expresses what remains in joint axes.
  return rotationVector(inverse(w) * inverse(start) * r * w);
}

Vec3 SoftJointConstraint::relativeAngularVelocity() const {
  Vec3 rel = fromBt(m_rbA.getAngularVelocity() - m_rbB.getAngularVelocity());
  Quat frame = rotationB() * start * rows.basis;
  return inverse(frame) * rel;
}

void SoftJointConstraint::endStep(btScalar h) {
  btVector3 force(0, 0, 0), torque(0, 0, 0);
  for (int i = 0; i < count_; ++i) {
    // Rows are matched to impulses by slot, not by position, because the number of planned rows
    // changes as limits engage.
    btScalar impulse = next_[planned_[i].slot];
    force += planned_[i].linear * impulse;
    torque += planned_[i].angularA * impulse;
  }
  // Impulse over step length is the average force; the factors drop the axes on which the body may
  // not move.
  feedback.m_appliedForceBodyA = force * m_rbA.getLinearFactor() / h;
  feedback.m_appliedTorqueBodyA = torque * m_rbA.getAngularFactor() / h;
  for (int i = 0; i < Slots; ++i) {
    impulses_[i] = next_[i];
    // A slot without a row next step then keeps zero, so a released limit does not warm-start from
    // an old impulse.
    next_[i] = 0;
  }
}

void SoftJointConstraint::addLinear(int slot, const btVector3& n, const btVector3& rA, const btVector3& rB,
                                    btScalar velocity, btScalar lo, btScalar hi) {
  if (count_ >= 18) return;
  Row& r = planned_[count_++];
  r = Row{};
  r.slot = slot;
  r.linear = n;
  // The anchor's speed along n includes spin · (rA x n), which makes this cross product the
  // angular part of the row.
  r.angularA = rA.cross(n);
  r.angularB = -rB.cross(n);
  r.velocity = velocity;
  r.lo = lo;
  r.hi = hi;
}

void SoftJointConstraint::addAngular(int slot, const btVector3& u, btScalar velocity, btScalar cfm, btScalar lo,
                                     btScalar hi) {
  if (count_ >= 18) return;
  Row& r = planned_[count_++];
  r = Row{};
  r.slot = slot;
  r.angularA = u;
  r.angularB = -u;
  r.velocity = velocity;
  r.cfm = cfm;
  r.lo = lo;
  r.hi = hi;
}

// Backward Euler of a spring-damper: ERP = hk/(hk+c), CFM = 1/(h(hk+c)).
void SoftJointConstraint::addSoft(int slot, const btVector3& u, btScalar error, btScalar k, btScalar c,
                                  btScalar targetVelocity, btScalar maxForce) {
  // With neither spring nor damper, hk + c would be zero and both divisions below would fail.
  if (k <= 0 && c <= 0) return;
  k = k > 0 ? k : 0;
  c = c > 0 ? c : 0;
  btScalar h = step;
  // With h = 0.02, k = 100 and c = 2, hk is 2, so erp = 0.5 and cfm = 12.5; an error of 0.1 then
  // asks for a velocity of -2.5.
  btScalar erp = h * k / (h * k + c);
  btScalar cfm = 1 / (h * (h * k + c));
  btScalar v = -erp * error / h + (1 - erp) * targetVelocity;
  // Rows are bounded by impulse, so a force limit is multiplied by the step.
  btScalar bound = std::isfinite(maxForce) ? std::fabs(maxForce) * h : SIMD_INFINITY;
  addAngular(slot, u, v, cfm, -bound, bound);
}

void SoftJointConstraint::plan() {
  count_ = 0;
  // The step must be set and positive before planning, as every correction speed scales with its
  // inverse.
  const btScalar fps = 1 / step;
  const btTransform& ta = m_rbA.getCenterOfMassTransform();
  const btTransform& tb = m_rbB.getCenterOfMassTransform();
  const JointRows& j = rows;
  // Everything in the centre-of-mass frames Bullet keeps: an object's
  // rotation is its centre-of-mass rotation times the inverse of its frame.
  const Quat qa = fromBt(ta.getRotation());
  const Quat qb = b_ ? fromBt(tb.getRotation()) : quat::identity;
  const Quat fa = a_->frameInverseRotation;
  const Quat fb = b_ ? b_->frameInverseRotation : quat::identity;
  // The joint frame on the connected side is qb * toJoint.
  const Quat toJoint = fb * start * j.basis;
  // The same relative rotation as anglesFromStart, but taken from the centre-of-mass poses;
  // identity when the joint is at its start.
  const Quat x = glm::conjugate(toJoint) * (glm::conjugate(qb) * qa) * (fa * j.basis);
  const btVector3 rA = ta.getBasis() * (a_->frameInverse * toBt(pivotA));
  const btVector3 pa = ta.getOrigin() + rA;
  const btVector3 pb = b_ ? tb * (b_->frameInverse * toBt(pivotB)) : toBt(pivotB);
  const btVector3 rB = pb - tb.getOrigin();
  leverA = rA;
  const btVector3 d = pa - pb;

  const Quat frame0 = qb * toJoint;
  btVector3 axes0[3];
  for (int i = 0; i < 3; ++i) axes0[i] = toBt(frame0 * Unit[i]);

  bool allLocked = j.linear[0] == JointMotion::Locked && j.linear[1] == JointMotion::Locked &&
                   j.linear[2] == JointMotion::Locked;
  for (int i = 0; i < 3; ++i) {
    // When all three directions are locked, any perpendicular set holds the anchors together, so
    // the world axes serve.
    btVector3 n = allLocked ? toBt(Unit[i]) : axes0[i];
    btScalar di = d.dot(n);
    JointMotion m = allLocked ? JointMotion::Locked : j.linear[i];
    if (m == JointMotion::Locked) {
      addLinear(i, n, rA, rB, -Erp * fps * di, -SIMD_INFINITY, SIMD_INFINITY);
    } else if (m == JointMotion::Limited) {
      btScalar lim = std::fabs(j.linearLimit);
      // A limit adds a row only once passed, and its one-sided bounds let it push back but not
      // pull. With lim = 0.5 and di = 0.6 the target is -0.2 * 50 * 0.1 = -1 and the impulse stays
      // at or below zero.
      if (di > lim) addLinear(i, n, rA, rB, -Erp * fps * (di - lim), -SIMD_INFINITY, 0);
      if (di < -lim) addLinear(i, n, rA, rB, -Erp * fps * (di + lim), 0, SIMD_INFINITY);
    }
  }

  const Vec3 e0 = rotationVector(x);
  for (int i = 0; i < 3; ++i) {
    if (j.angular[i] == JointMotion::Locked) {
      addAngular(3 + i, axes0[i], -Erp * fps * e0[i], 0, -SIMD_INFINITY, SIMD_INFINITY);
    } else if (j.angular[i] == JointMotion::Limited) {
      if (e0[i] < j.angularLow[i])
        addAngular(3 + i, axes0[i], Erp * fps * (j.angularLow[i] - e0[i]), 0, 0, SIMD_INFINITY);
      if (e0[i] > j.angularHigh[i])
        addAngular(3 + i, axes0[i], -Erp * fps * (e0[i] - j.angularHigh[i]), 0, -SIMD_INFINITY, 0);
    }
  }

  // Drives: the error of the relative rotation from the goal, per joint axis.
  bool anyDrive = false;
  for (int i = 0; i < 3; ++i)
    if (j.angular[i] != JointMotion::Locked && (j.drive[i].positionSpring > 0 || j.drive[i].positionDamper > 0))
      anyDrive = true;
  if (anyDrive) {
    const Quat frame = frame0 * j.goal;
    // Both the error and the row axes are taken in the goal's frame, so e[i] belongs to the axis
    // used for row i.
    const Vec3 e = rotationVector(glm::conjugate(j.goal) * x);
    for (int i = 0; i < 3; ++i) {
      if (j.angular[i] == JointMotion::Locked) continue;
      const JointDrive& dr = j.drive[i];
      addSoft(6 + i, toBt(frame * Unit[i]), e[i], dr.positionSpring, dr.positionDamper, j.targetVelocity[i],
              dr.maximumForce);
    }
  }

  if (j.angular[0] != JointMotion::Locked) {
    if (j.motor && j.motorForce > 0) {
      btScalar bound = std::isfinite(j.motorForce) ? j.motorForce * step : SIMD_INFINITY;
      btScalar lo = -bound, hi = bound;
      // Zeroing the bound against the drive direction lets the motor speed the joint up but not
      // brake it: at velocity 5 and bound 2 the range is 0 to 2.
      if (j.freeSpin) (j.motorVelocity >= 0 ? lo : hi) = 0;
      addAngular(9, axes0[0], j.motorVelocity, 0, lo, hi);
    }
    if (j.spring) addSoft(10, axes0[0], e0[0] - j.springTarget, j.springK, j.springC, 0, mathf::Infinity);
  }
}

void SoftJointConstraint::getInfo1(btConstraintInfo1* info) {
  // getInfo2 fills nothing in, so Bullet must be told there are no rows to solve.
  info->m_numConstraintRows = 0;
  info->nub = 0;
}

}  // namespace pd
