#pragma once
// Internal: Gauss-Seidel passes over compact solver rows: the joints' rows,
// built here, and copies of Bullet's contact and friction rows.
//
// A Gauss-Seidel row reads the velocities the row before it wrote, so a pass
// is a chain of dependent loads and stores; rows of one joint or one contact
// manifold share their two bodies and cannot overlap. The rows are dealt out
// so neighbours touch different bodies, and a row against the world or a
// kinematic body writes only its moving side: the world is shared by every
// ground contact and would otherwise chain them all.
//
// Passes skip the rows of islands that have settled.
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace pd {

class SoftJointConstraint;

class RowSolver {
 public:
  typedef float Lane __attribute__((vector_size(16)));
  struct Velocity {
    Lane linear, angular;
  };
  enum Kind { Joint, Contact, Friction, Kinds };

  // One side of a joint: its solver body and what its rows need of it.
  struct Side {
    int id = 0;
    bool fixed = true;
    btScalar invMass = 0;    // the body's, for the row's mass
    btMatrix3x3 invInertia;  // world
    btVector3 angularFactor;
    btVector3 velocity, spin;  // at the start of the step, with this step's forces
    void set(btAlignedObjectArray<btSolverBody>& bodies, int solverBody, const btRigidBody& body);
  };

  // A body no row can move: the world, static and kinematic bodies.
  static bool fixedBody(const btSolverBody& b) { return !b.m_originalBody || b.m_originalBody->getInvMass() == 0; }

  void clear();
  // A joint row between two sides, starting from `impulse`, which is applied
  // to the bodies' velocities here.
  void addJoint(SoftJointConstraint& joint, int slot, btAlignedObjectArray<btSolverBody>& bodies, const Side& a,
                const Side& b, const btVector3& linear, const btVector3& angularA, const btVector3& angularB,
                btScalar target, btScalar cfm, btScalar lo, btScalar hi, btScalar impulse);
  // Copies Bullet's contact or friction rows.
  void addRows(Kind kind, const btAlignedObjectArray<btSolverConstraint>& rows,
               const btAlignedObjectArray<btSolverBody>& bodies);
  // Takes the bodies' velocity changes, assigns islands and puts each kind's
  // rows in an order where neighbours touch different bodies. Contact and
  // friction rows of islands without joints scale their warm start by
  // `propTopUp` more. A row moves its island while it changes a velocity by
  // more than `settle`. Returns the number of islands.
  int begin(const btAlignedObjectArray<btSolverBody>& bodies, btScalar propTopUp, btScalar settle);
  // One pass over one kind's rows of islands not yet settled (`anySettled`
  // false: none is); flags in `moving` the islands that still move.
  void pass(Kind kind, const std::vector<char>& settled, bool anySettled, std::vector<char>& moving);
  // Writes the velocity changes and contact impulses back to Bullet, and the
  // joint impulses to their joints.
  void end(btAlignedObjectArray<btSolverBody>& bodies, btAlignedObjectArray<btSolverConstraint>& contacts,
           btAlignedObjectArray<btSolverConstraint>& friction);

 private:
  struct Row {
    Row() {}                  // filled field by field; no zeroing first
    Lane jlA, jaA, jlB, jaB;  // Jacobian; side B unused for a one-sided row
    Lane mlA, maA, mlB, maB;  // inverse mass times the Jacobian
    float rhs, cfm, inv, lo, hi, lambda;
    float moves;     // the smallest impulse change that still moves the island
    float friction;  // a friction row's coefficient
    int a, b;        // solver bodies; `a` always moves
    int island;
    int source;  // the joint's slot, or Bullet's row
    int normal;  // a friction row's contact row
    bool twoSided;
    SoftJointConstraint* joint;
  };
  __attribute__((always_inline)) Row& newRow(Kind kind, const btAlignedObjectArray<btSolverBody>& bodies, int a,
                                             bool fixedA, int b, bool fixedB, const btVector3& linearA,
                                             const btVector3& angularA, const btVector3& linearB,
                                             const btVector3& angularB, const btVector3& massA, const btVector3& massB);
  void warmStart(btAlignedObjectArray<btSolverBody>& bodies, const Row& r);
  void order(std::vector<Row>& rows);
  template <bool friction, bool skipSettled>
  void passRows(std::vector<Row>& rows, const std::vector<char>& settled, std::vector<char>& moving);
  void assignIslands(const btAlignedObjectArray<btSolverBody>& bodies);

  std::vector<Row> rows_[Kinds];
  std::vector<Row> scratch_;
  std::vector<int> runs_;
  std::vector<int> contactOf_;  // Bullet contact row -> compact contact row
  std::vector<int> islandOfTag_;
  std::vector<int> islandOfBody_;  // per solver body
  std::vector<char> jointed_;      // per island
  int islands_ = 0;
  std::vector<Velocity> v_;
};

}  // namespace pd
