#pragma once
// Internal: Bullet's sequential-impulse solver with our own joint rows and
// pass loop (RowSolver).
//
// - Joint rows come straight from each joint's plan, with the CFM of soft
//   rows applied correctly, and start from 85 % of last step's impulses.
// - Every kind of row ends its passes together, contacts last.
// - An island stops once a whole pass changes no row's velocity by more
//   than `settledVelocity`, after at least `minimumPasses`.
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/physics/row_solver.h"

namespace pd {

class DriveSolver : public btSequentialImpulseConstraintSolver {
 public:
  btScalar jointWarmStart = 0.85f;  // share of last step's joint impulses to start from
  btScalar propWarmStart = 1;       // the same for contacts in islands without joints
  int minimumPasses = 2;
  btScalar settledVelocity = 1e-4f;  // m/s (rad/s for angular rows)

 protected:
  void convertJoints(btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info) override;
  btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int numBodies,
                                             btPersistentManifold** manifolds, int numManifolds,
                                             btTypedConstraint** constraints, int numConstraints,
                                             const btContactSolverInfo& info, btIDebugDraw* debug) override;
  btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
                                         const btContactSolverInfo& info) override;

 private:
  RowSolver rows_;
  std::vector<btTypedConstraint*> joints_;  // of this call
  int jointPasses_ = 0;
  std::vector<char> settled_, moving_;
};

}  // namespace pd
