/*
 * Solves joint, contact and friction rows by sweeping over them repeatedly, each row correcting
 * the velocities the rows before it left. Rows are gathered first with addJoint and addRows; begin
 * then loads the velocity changes into v_, numbers the islands and reorders the rows, pass runs
 * one sweep over one kind, and end writes velocities and impulses back. A row's `source` remembers
 * where it came from, since reordering moves it. Rows left from an earlier solve stay until clear.
 */
#include "platform/physics/row_solver.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/soft_joint_constraint.h"

namespace pd {

namespace {

using Lane = RowSolver::Lane;

// Also the size of the cursor arrays in order().
constexpr int Lanes = 3;  // stretches of rows zipped together

Lane lane(const btVector3& v) { return Lane{v.x(), v.y(), v.z(), 0}; }
Lane lane(const btVector3& v, const btVector3& scale) {
  return Lane{v.x() * scale.x(), v.y() * scale.y(), v.z() * scale.z(), 0};
}

bool fixed(const btSolverBody& b) { return RowSolver::fixedBody(b); }

inline float sum3(Lane t) { return t[0] + t[1] + t[2]; }

}  // namespace

void RowSolver::clear() {
  for (auto& rows : rows_) rows.clear();
}

// Needs at least one moving body, which the callers check. The row's bounds, rhs and inv are left
// for the caller to fill, and the reference holds only until another row of the same kind is
// added.
inline RowSolver::Row& RowSolver::newRow(Kind kind, const btAlignedObjectArray<btSolverBody>& bodies, int a,
                                         bool fixedA, int b, bool fixedB, const btVector3& linearA,
                                         const btVector3& angularA, const btVector3& linearB, const btVector3& angularB,
                                         const btVector3& massA, const btVector3& massB) {
  Row& r = rows_[kind].emplace_back();
  r.cfm = 0;
  r.lambda = 0;
  r.friction = 0;
  r.island = 0;
  r.source = 0;
  r.normal = -1;
  r.joint = nullptr;
  r.twoSided = !fixedA && !fixedB;
  // The moving side goes first; `massA` and `massB` are the angular parts of
  // the inverse mass times the Jacobian.
  const bool swap = fixedA;
  r.a = swap ? b : a;
  r.b = swap ? a : b;
  const btSolverBody& M = bodies[r.a];
  r.jlA = lane(swap ? linearB : linearA);
  r.jaA = lane(swap ? angularB : angularA);
  // Velocity change per unit of impulse; the linear factor takes out locked axes.
  r.mlA = lane((swap ? linearB : linearA) * M.m_invMass, M.m_linearFactor);
  r.maA = lane(swap ? massB : massA);
  if (r.twoSided) {
    // Two moving sides are never swapped, so `b` is still r.b here.
    const btSolverBody& B = bodies[b];
    r.jlB = lane(linearB);
    r.jaB = lane(angularB);
    r.mlB = lane(linearB * B.m_invMass, B.m_linearFactor);
    r.maB = lane(massB);
  } else {
    r.jlB = r.jaB = r.mlB = r.maB = Lane{0, 0, 0, 0};
  }
  return r;
}

// Applies the row's starting impulse to Bullet's own delta velocities, so it has to run before
// begin copies them into v_.
void RowSolver::warmStart(btAlignedObjectArray<btSolverBody>& bodies, const Row& r) {
  if (r.lambda == 0) return;
  auto apply = [&](int id, Lane l, Lane w) {
    btSolverBody& s = bodies[id];
    s.m_deltaLinearVelocity += btVector3(l[0], l[1], l[2]) * r.lambda;
    s.m_deltaAngularVelocity += btVector3(w[0], w[1], w[2]) * r.lambda;
  };
  apply(r.a, r.mlA, r.maA);
  if (r.twoSided) apply(r.b, r.mlB, r.maB);
}

void RowSolver::Side::set(btAlignedObjectArray<btSolverBody>& bodies, int solverBody, const btRigidBody& body) {
  const btSolverBody& s = bodies[solverBody];
  id = solverBody;
  // Qualified because the member `fixed` hides the function of that name.
  fixed = pd::fixed(s);
  invMass = body.getInvMass();
  invInertia = body.getInvInertiaTensorWorld();
  angularFactor = body.getAngularFactor();
  const bool moving = s.m_originalBody != nullptr;
  // The external impulse is already a velocity change, forces times inverse mass and time step,
  // which the body's own velocity does not yet include. A solver body with no original body has
  // none to add.
  velocity = body.getLinearVelocity() + (moving ? s.m_externalForceImpulse : btVector3(0, 0, 0));
  spin = body.getAngularVelocity() + (moving ? s.m_externalTorqueImpulse : btVector3(0, 0, 0));
}

// As Bullet converts a joint row, with the CFM applied as contacts apply
// theirs: the row is scaled by 1/(D + C), so at rest J v + C impulse meets
// the target. (Bullet's joint rows divide by D alone, which diverges for a
// soft spring.)
void RowSolver::addJoint(SoftJointConstraint& joint, int slot, btAlignedObjectArray<btSolverBody>& bodies,
                         const Side& A, const Side& B, const btVector3& linear, const btVector3& angularA,
                         const btVector3& angularB, btScalar target, btScalar cfm, btScalar lo, btScalar hi,
                         btScalar impulse) {
  if (A.fixed && B.fixed) return;
  const btVector3 iA = A.invInertia * angularA;
  const btVector3 iB = B.invInertia * angularB;
  const btScalar d = (A.invMass + B.invMass) * linear.length2() + iA.dot(angularA) + iB.dot(angularB);
  // With neither mass to push nor softness, the division below would blow up. The negated test
  // refuses NaN too.
  if (!(d + cfm > SIMD_EPSILON)) return;
  const btScalar now = linear.dot(A.velocity - B.velocity) + angularA.dot(A.spin) + angularB.dot(B.spin);
  Row& r = newRow(Joint, bodies, A.id, A.fixed, B.id, B.fixed, linear, angularA, -linear, angularB,
                  iA * A.angularFactor, iB * B.angularFactor);
  // Two unit masses on a unit axis with no spin give d = 2. With cfm 2, target 1 and now 0: inv =
  // 0.25, rhs = 0.25, scaled cfm = 0.5. The row settles at impulse 0.25, where the speed is 0.5
  // and 0.5 + 2 * 0.25 meets the target.
  r.inv = 1 / (d + cfm);
  r.rhs = (target - now) * r.inv;
  r.cfm = cfm * r.inv;
  r.lo = lo;
  r.hi = hi;
  r.lambda = impulse;
  r.source = slot;
  r.joint = &joint;
  warmStart(bodies, r);
}

void RowSolver::addRows(Kind kind, const btAlignedObjectArray<btSolverConstraint>& rows,
                        const btAlignedObjectArray<btSolverBody>& bodies) {
  for (int i = 0; i < rows.size(); ++i) {
    const btSolverConstraint& c = rows[i];
    const bool fixedA = fixed(bodies[c.m_solverBodyIdA]), fixedB = fixed(bodies[c.m_solverBodyIdB]);
    if (fixedA && fixedB) continue;
    Row& r = newRow(kind, bodies, c.m_solverBodyIdA, fixedA, c.m_solverBodyIdB, fixedB, c.m_contactNormal1,
                    c.m_relpos1CrossNormal, c.m_contactNormal2, c.m_relpos2CrossNormal, c.m_angularComponentA,
                    c.m_angularComponentB);
    r.rhs = c.m_rhs;
    r.cfm = c.m_cfm;
    r.inv = c.m_jacDiagABInv;
    r.lo = c.m_lowerLimit;
    r.hi = c.m_upperLimit;
    r.lambda = c.m_appliedImpulse;
    r.friction = c.m_friction;
    // Rows between two fixed bodies are skipped, so places here can differ from Bullet's and the
    // original index is kept. `normal` is still an index into Bullet's contact rows; begin
    // translates it.
    r.source = i;
    r.normal = c.m_frictionIndex;
  }
}

// Rows come in runs on one pair of bodies (a joint, a contact manifold).
// Split the runs into `Lanes` stretches and zip the stretches together row by
// row: each run keeps its own order, and its neighbours come from runs far
// away in the list, which in a chain of joints share no body with it.
void RowSolver::order(std::vector<Row>& rows) {
  const int n = static_cast<int>(rows.size());
  runs_.clear();
  for (int i = 0; i < n; ++i)
    if (i == 0 || rows[i].a != rows[i - 1].a || rows[i].b != rows[i - 1].b) runs_.push_back(i);
  const int count = static_cast<int>(runs_.size());
  if (count < 2) return;
  // A closing entry, so the last run also finds its end at runs_[run + 1].
  runs_.push_back(n);
  const int lanes = std::min(Lanes, count);
  // Rounded up: 7 runs in 3 lanes give a span of 3, so runs 0, 3 and 6 are zipped first, then 1
  // and 4, then 2 and 5.
  const int span = (count + lanes - 1) / lanes;  // runs per stretch
  scratch_.clear();
  for (int s = 0; s < span; ++s) {
    int cursor[Lanes], stop[Lanes];
    for (int l = 0; l < lanes; ++l) {
      int run = l * span + s;
      cursor[l] = run < count ? runs_[run] : 0;
      // A lane past the last run gets an empty range and adds nothing.
      stop[l] = run < count ? runs_[run + 1] : 0;
    }
    for (bool any = true; any;) {
      any = false;
      for (int l = 0; l < lanes; ++l)
        if (cursor[l] < stop[l]) {
          scratch_.push_back(rows[cursor[l]++]);
          any = true;
        }
    }
  }
  // The old buffer stays in scratch_ for the next call to reuse.
  rows.swap(scratch_);
}

// Islands by the moving body's island tag, numbered from 0 in order of
// first use.
void RowSolver::assignIslands(const btAlignedObjectArray<btSolverBody>& bodies) {
  islands_ = 0;
  islandOfBody_.assign(bodies.size(), -1);
  for (auto& rows : rows_)
    for (Row& r : rows) {
      int& island = islandOfBody_[r.a];
      if (island < 0) {
        // Shifted by one so that tag -1 lands in slot 0; lower tags count as -1.
        const int tag = std::max(bodies[r.a].m_originalBody->getIslandTag(), -1) + 1;
        if (tag >= static_cast<int>(islandOfTag_.size())) islandOfTag_.resize(tag + 1, -1);
        int& numbered = islandOfTag_[tag];
        if (numbered < 0) numbered = islands_++;
        island = numbered;
      }
      r.island = island;
    }
  // islandOfTag_ outlives the call and must be all -1 when the next one starts. Only the slots
  // used here are reset, which spares a sweep over the whole table.
  for (int i = 0; i < bodies.size(); ++i)
    if (islandOfBody_[i] >= 0) islandOfTag_[std::max(bodies[i].m_originalBody->getIslandTag(), -1) + 1] = -1;
}

// Steps depend on each other: the top-up reads island numbers, and friction rows can be linked
// only once the contacts have their final order. Returns the island count, which is the size
// `settled` and `moving` need in pass.
int RowSolver::begin(const btAlignedObjectArray<btSolverBody>& bodies, btScalar propTopUp, btScalar settle) {
  v_.resize(bodies.size());
  for (int i = 0; i < bodies.size(); ++i) {
    v_[i].linear = lane(bodies[i].m_deltaLinearVelocity);
    v_[i].angular = lane(bodies[i].m_deltaAngularVelocity);
  }
  assignIslands(bodies);
  if (propTopUp > 0) {
    jointed_.assign(islands_, 0);
    for (const Row& r : rows_[Joint]) jointed_[r.island] = 1;
    for (int k : {Contact, Friction})
      for (Row& r : rows_[k]) {
        if (jointed_[r.island] || r.lambda == 0) continue;
        // Strengthens the starting impulse in islands without joints: 2 with a propTopUp of 0.1
        // becomes 2.2. The velocities take the same extra, or they would no longer match the
        // impulses.
        const float extra = r.lambda * propTopUp;
        r.lambda += extra;
        v_[r.a].linear += r.mlA * extra;
        v_[r.a].angular += r.maA * extra;
        if (r.twoSided) {
          v_[r.b].linear += r.mlB * extra;
          v_[r.b].angular += r.maB * extra;
        }
      }
  }
  for (auto& rows : rows_) {
    order(rows);
    // `settle` is a speed, and inv turns it into an impulse: 0.01 at inv 0.25 means a change above
    // 0.0025 counts as moving.
    for (Row& r : rows) r.moves = settle * r.inv;
  }
  // Friction rows find their contact row by its new place.
  std::vector<Row>& contacts = rows_[Contact];
  int most = 0;
  for (const Row& r : contacts) most = std::max(most, r.source + 1);
  contactOf_.assign(most, -1);
  for (size_t i = 0; i < contacts.size(); ++i) contactOf_[contacts[i].source] = static_cast<int>(i);
  // If Bullet's contact 5 now sits at place 2, a friction row holding 5 gets 2. One whose contact
  // was skipped gets -1 and is passed over in every sweep.
  for (Row& r : rows_[Friction]) r.normal = r.normal >= 0 && r.normal < most ? contactOf_[r.normal] : -1;
  return islands_;
}

void RowSolver::pass(Kind kind, const std::vector<char>& settled, bool anySettled, std::vector<char>& moving) {
  // The row loop is the solver's inner loop: its tests are compiled out
  // where they cannot apply.
  std::vector<Row>& rows = rows_[kind];
  if (kind == Friction)
    anySettled ? passRows<true, true>(rows, settled, moving) : passRows<true, false>(rows, settled, moving);
  else
    anySettled ? passRows<false, true>(rows, settled, moving) : passRows<false, false>(rows, settled, moving);
}

// Updates v_ in place, so the order of the rows affects the result. Friction reads the contacts'
// current impulses, so a contact pass changes the bounds of the friction pass after it.
template <bool friction, bool skipSettled>
void RowSolver::passRows(std::vector<Row>& rows, const std::vector<char>& settled, std::vector<char>& moving) {
  Velocity* v = v_.data();
  const Row* contacts = rows_[Contact].data();
  for (Row& r : rows) {
    if (skipSettled && settled[r.island]) continue;
    if (friction) {
      float normal = r.normal >= 0 ? contacts[r.normal].lambda : 0;
      if (normal <= 0) continue;
      // The bounds follow the contact's impulse as it stands now: friction 0.5 under an impulse of
      // 4 allows -2 to 2.
      r.hi = r.friction * normal;
      r.lo = -r.hi;
    }
    Velocity& a = v[r.a];
    float d;
    if (r.twoSided) {
      Velocity& b = v[r.b];
      float dv = sum3(r.jlA * a.linear + r.jaA * a.angular + r.jlB * b.linear + r.jaB * b.angular);
      // The total is clamped, not the step, so a later sweep can take back what an earlier one
      // gave. With lo 0, a total of 3 and a step of -5 end at 0, and just -3 is applied.
      float sum = std::min(std::max(r.lambda + (r.rhs - r.cfm * r.lambda - dv * r.inv), r.lo), r.hi);
      d = sum - r.lambda;
      r.lambda = sum;
      a.linear += r.mlA * d;
      a.angular += r.maA * d;
      b.linear += r.mlB * d;
      b.angular += r.maB * d;
    } else {
      // The other side is fixed, so its velocity is neither read nor written.
      float dv = sum3(r.jlA * a.linear + r.jaA * a.angular);
      float sum = std::min(std::max(r.lambda + (r.rhs - r.cfm * r.lambda - dv * r.inv), r.lo), r.hi);
      d = sum - r.lambda;
      r.lambda = sum;
      a.linear += r.mlA * d;
      a.angular += r.maA * d;
    }
    // Flags are set here but not cleared; that is up to the caller between sweeps.
    if (std::fabs(d) > r.moves) moving[r.island] = 1;
  }
}

void RowSolver::end(btAlignedObjectArray<btSolverBody>& bodies, btAlignedObjectArray<btSolverConstraint>& contacts,
                    btAlignedObjectArray<btSolverConstraint>& friction) {
  for (int i = 0; i < bodies.size(); ++i) {
    btSolverBody& b = bodies[i];
    if (fixed(b)) continue;
    // Assigned rather than added, since v_ began from these same deltas.
    b.m_deltaLinearVelocity = btVector3(v_[i].linear[0], v_[i].linear[1], v_[i].linear[2]);
    b.m_deltaAngularVelocity = btVector3(v_[i].angular[0], v_[i].angular[1], v_[i].angular[2]);
  }
  // For a joint `source` is the slot handed to addJoint; for the other kinds it is an index, so
  // the arrays must be the ones addRows read, in unchanged order.
  for (const Row& r : rows_[Joint]) r.joint->keepImpulse(r.source, r.lambda);
  for (const Row& r : rows_[Contact]) contacts[r.source].m_appliedImpulse = r.lambda;
  for (const Row& r : rows_[Friction]) friction[r.source].m_appliedImpulse = r.lambda;
}

}  // namespace pd
