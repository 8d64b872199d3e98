/*
 * Solves joints, contacts and friction in one shared loop that can stop early. convertJoints()
 * collects the joint rows, the iterations method adds the contact and friction rows and runs the
 * passes, and the finish method closes the step for each joint. rows_, joints_ and jointPasses_
 * carry state from one stage to the next, so the stages must run in that order.
 */
#include "platform/physics/drive_solver.h"

#include <algorithm>

#include "platform/physics/soft_joint_constraint.h"

namespace pd {

void DriveSolver::convertJoints(btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info) {
  // Bullet still resets the joints' feedback; our joints give it no rows.
  btSequentialImpulseConstraintSolver::convertJoints(constraints, numConstraints, info);
  rows_.clear();
  joints_.assign(constraints, constraints + numConstraints);
  jointPasses_ = 0;
  for (btTypedConstraint* c : joints_) {
    // The cast is unchecked: every constraint given to this solver must be a SoftJointConstraint.
    auto& joint = *static_cast<SoftJointConstraint*>(c);
    // The largest count wins for all joints: with 10 iterations by default and one joint
    // overriding to 20, all get 20.
    jointPasses_ = std::max(jointPasses_, c->getOverrideNumSolverIterations() > 0 ? c->getOverrideNumSolverIterations()
                                                                                  : info.m_numIterations);
    // Must come before rowCount() and row(), which read the plan.
    joint.plan();
    RowSolver::Side a, b;
    a.set(m_tmpSolverBodyPool, getOrInitSolverBody(joint.getRigidBodyA(), info.m_timeStep), joint.getRigidBodyA());
    b.set(m_tmpSolverBodyPool, getOrInitSolverBody(joint.getRigidBodyB(), info.m_timeStep), joint.getRigidBodyB());
    for (int i = 0; i < joint.rowCount(); ++i) {
      const SoftJointConstraint::Row& r = joint.row(i);
      // Clamped because a share of the old impulse may lie outside this step's limits: 0.85 of 10
      // is 8.5, which limits of 0 to 6 cut to 6.
      const btScalar start = std::clamp(jointWarmStart * joint.lastImpulse(r.slot), r.lo, r.hi);
      rows_.addJoint(joint, r.slot, m_tmpSolverBodyPool, a, b, r.linear, r.angularA, r.angularB, r.velocity, r.cfm,
                     r.lo, r.hi, start);
    }
  }
}

// Every kind of row runs its passes at the end of the loop, so the last
// passes see joints and then contacts together. Bullet's own loop runs the
// extra joint passes after the contacts have stopped; the joints then push
// the feet sideways with no friction left to answer, and a standing body
// creeps over the floor.
btScalar DriveSolver::solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int numBodies,
                                                        btPersistentManifold** manifolds, int numManifolds,
                                                        btTypedConstraint** constraints, int numConstraints,
                                                        const btContactSolverInfo& info, btIDebugDraw* debug) {
  // This override replaces Bullet's loop, so the split-impulse passes have to be called here.
  solveGroupCacheFriendlySplitImpulseIterations(bodies, numBodies, manifolds, numManifolds, constraints, numConstraints,
                                                info, debug);
  rows_.addRows(RowSolver::Contact, m_tmpSolverContactConstraintPool, m_tmpSolverBodyPool);
  rows_.addRows(RowSolver::Friction, m_tmpSolverContactFrictionConstraintPool, m_tmpSolverBodyPool);
  const btScalar bullet = (info.m_solverMode & SOLVER_USE_WARMSTARTING) ? info.m_warmstartingFactor : 0;
  // Bullet has already applied its own warm-start factor, so only the extra share is passed: a
  // target of 1 over 0.85 gives about 0.176. Without warm starting it is 0, which also avoids
  // dividing by zero.
  const int islands = rows_.begin(m_tmpSolverBodyPool, bullet > 0 ? propWarmStart / bullet - 1 : 0, settledVelocity);
  settled_.assign(islands, 0);
  moving_.assign(islands, 0);

  const int jointPasses = jointPasses_;
  const int contactPasses = info.m_numIterations;
  const int total = std::max(jointPasses, contactPasses);
  // The first pass in which both kinds run: 20 joint and 10 contact passes give 10. Without joints
  // it is 0.
  const int bothFrom = total - std::min(jointPasses > 0 ? jointPasses : total, contactPasses);
  bool anySettled = false;
  for (int i = 0; i < total; ++i) {
    std::fill(moving_.begin(), moving_.end(), 0);
    if (i >= total - jointPasses) rows_.pass(RowSolver::Joint, settled_, anySettled, moving_);
    if (i >= total - contactPasses) {
      rows_.pass(RowSolver::Contact, settled_, anySettled, moving_);
      rows_.pass(RowSolver::Friction, settled_, anySettled, moving_);
    }
    // Before bothFrom an island could look settled merely because one kind of row has not run yet.
    if (i < bothFrom || i + 1 < minimumPasses) continue;
    bool all = true;
    for (int k = 0; k < islands; ++k) {
      // Once set, the flag lasts for the rest of this solve; moving_ starts afresh each pass.
      if (!moving_[k]) settled_[k] = 1;
      anySettled = anySettled || settled_[k];
      all = all && settled_[k];
    }
    if (all) break;
  }
  rows_.end(m_tmpSolverBodyPool, m_tmpSolverContactConstraintPool, m_tmpSolverContactFrictionConstraintPool);
  return 0;
}

btScalar DriveSolver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
                                                    const btContactSolverInfo& info) {
  for (btTypedConstraint* c : joints_) static_cast<SoftJointConstraint*>(c)->endStep(info.m_timeStep);
  // The pointers belong to this solve only, so they are dropped once endStep() has run.
  joints_.clear();
  return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, numBodies, info);
}

}  // namespace pd
