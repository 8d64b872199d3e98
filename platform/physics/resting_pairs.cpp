#include "platform/physics/resting_pairs.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btConvexPenetrationDepthSolver.h>
#include <LinearMath/btPoolAllocator.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/physics/capsule_box.h"
#include "platform/physics/pair_boxes.h"
#include "platform/physics/trigger_overlap.h"

namespace pd {

namespace {

constexpr btScalar Shift = 3e-4f;  // m, and radians as a matrix entry

// The pose of body 1 in body 0's frame when the contacts were computed:
// position and two axes, compact so the algorithm fits Bullet's pool block.
struct Rest {
  float seen[9];
  bool valid = false;

  static void pose(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, float out[9]) {
    const btTransform t = a->getWorldTransform().inverseTimes(b->getWorldTransform());
    const btMatrix3x3& m = t.getBasis();
    for (int i = 0; i < 3; ++i) {
      out[i] = t.getOrigin()[i];
      out[3 + i] = m[i][0];
      out[6 + i] = m[i][1];
    }
  }
  bool still(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) const {
    if (!valid) return false;
    float now[9];
    pose(a, b, now);
    for (int i = 0; i < 9; ++i)
      if (std::fabs(now[i] - seen[i]) > Shift) return false;
    return true;
  }
  void keep(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
    pose(a, b, seen);
    valid = true;
  }
};

// A trigger only asks whether two shapes overlap. Once their cores do, GJK
// asks for the penetration depth, which Bullet finds by EPA, the dearest
// part of the narrow phase (a body walking through a zone pays it every
// step); this answers "overlapping" at once, with a nominal point.
struct OverlapOnly final : btConvexPenetrationDepthSolver {
  static constexpr btScalar Depth = 1e-3f;
  bool calcPenDepth(btSimplexSolverInterface&, const btConvexShape*, const btConvexShape*, const btTransform& ta,
                    const btTransform& tb, btVector3& axis, btVector3& onA, btVector3& onB, btIDebugDraw*) override {
    axis = tb.getOrigin() - ta.getOrigin();
    if (axis.length2() < SIMD_EPSILON) axis = btVector3(0, 1, 0);
    onA = ta.getOrigin();
    onB = onA - axis.normalized() * Depth;
    return true;
  }
};

bool triggerPair(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
  return !a->getCollisionObject()->hasContactResponse() || !b->getCollisionObject()->hasContactResponse();
}

// Runs `Base` unless the pair rests; then refreshes the manifold it filled.
// A trigger pair's points are nominal, so its manifold is filled afresh
// each time the pair has moved rather than carried over.
//
// A pair whose shapes are farther apart than the manifold keeps points for
// gets from `Base` no new point, only the refresh that drops the old ones,
// so that refresh is all it is given. `apart` is off where that does not
// hold: a manifold shared with other pairs, which `Base` leaves alone, and
// perturbed queries, which can add points from a tilted copy of a shape.
template <class Base>
class Resting final : public Base {
 public:
  template <class... Args>
  Resting(bool refill, bool apart, Args&&... args)
      : Base(std::forward<Args>(args)...), refill_(refill), apart_(apart) {}

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& info, btManifoldResult* out) override {
    if (manifold_ && rest_.still(a, b)) {
      out->setPersistentManifold(manifold_);
      out->refreshContactPoints();
      return;
    }
    if (refill_ && manifold_) manifold_->clearManifold();
    if (apart_ && manifold_ &&
        shapesFartherThan(a->getCollisionObject(), b->getCollisionObject(),
                          manifold_->getContactBreakingThreshold() + out->m_closestPointDistanceThreshold)) {
      out->setPersistentManifold(manifold_);
      out->refreshContactPoints();
    } else {
      Base::processCollision(a, b, info, out);
      manifold_ = out->getPersistentManifold();
    }
    if (manifold_) rest_.keep(a, b);
  }

 private:
  btPersistentManifold* manifold_ = nullptr;
  Rest rest_;
  bool refill_, apart_;
};

struct BoxBoxFunc final : btCollisionAlgorithmCreateFunc {
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override {
    void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Resting<btBoxBoxCollisionAlgorithm>));
    return new (mem) Resting<btBoxBoxCollisionAlgorithm>(false, true, nullptr, ci, a, b);
  }
};

struct ConvexFunc final : btCollisionAlgorithmCreateFunc {
  const btConvexConvexAlgorithm::CreateFunc& base;
  OverlapOnly overlapOnly;
  explicit ConvexFunc(const btConvexConvexAlgorithm::CreateFunc& f) : base(f) {}
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override {
    void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Resting<btConvexConvexAlgorithm>));
    // A manifold shared with other algorithms is not this pair's to empty.
    const bool trigger = triggerPair(a, b) && !ci.m_manifold;
    const bool apart = !ci.m_manifold && base.m_numPerturbationIterations == 0;
    return new (mem) Resting<btConvexConvexAlgorithm>(
        trigger, apart, ci.m_manifold, ci, a, b, trigger ? &overlapOnly : base.m_pdSolver,
        base.m_numPerturbationIterations, base.m_minimumPointsPerturbationThreshold);
  }
};

// A capsule and a box in touch: the closest-point answer, unless the pair
// shares a manifold with others (a compound's parts).
struct CapsuleBoxFunc final : btCollisionAlgorithmCreateFunc {
  const btConvexConvexAlgorithm::CreateFunc& base;
  btCollisionAlgorithmCreateFunc* shared;
  CapsuleBoxFunc(const btConvexConvexAlgorithm::CreateFunc& f, btCollisionAlgorithmCreateFunc* s) : base(f), shared(s) {}
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override {
    if (ci.m_manifold || triggerPair(a, b)) return shared->CreateCollisionAlgorithm(ci, a, b);
    void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Resting<CapsuleBoxAlgorithm>));
    const bool apart = base.m_numPerturbationIterations == 0;
    return new (mem) Resting<CapsuleBoxAlgorithm>(false, apart, nullptr, ci, a, b, base.m_pdSolver,
                                                  base.m_numPerturbationIterations,
                                                  base.m_minimumPointsPerturbationThreshold);
  }
};

// Chooses per pair as it is made: a trigger pair of primitives gets the
// exact overlap test, every other pair `usual`. A manifold shared with other
// algorithms stays with `usual`, which knows how to fill one.
struct TriggerOrUsualFunc final : btCollisionAlgorithmCreateFunc {
  btCollisionAlgorithmCreateFunc* usual;
  explicit TriggerOrUsualFunc(btCollisionAlgorithmCreateFunc* f) : usual(f) {}
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override {
    if (triggerPair(a, b) && !ci.m_manifold) return TriggerOverlapAlgorithm::create(ci);
    return usual->CreateCollisionAlgorithm(ci, a, b);
  }
};

}  // namespace

RestingPairs::RestingPairs(btCollisionDispatcher& dispatcher, btDefaultCollisionConfiguration& config) {
  // The dispatcher's pool hands out blocks of one size; a larger algorithm
  // would overrun them.
  const int block = config.getCollisionAlgorithmPool()->getElementSize();
  if (static_cast<int>(sizeof(Resting<btConvexConvexAlgorithm>)) > block ||
      static_cast<int>(sizeof(Resting<btBoxBoxCollisionAlgorithm>)) > block)
    return;
  const bool exactTriggers = static_cast<int>(sizeof(TriggerOverlapAlgorithm)) <= block;
  auto* convex = dynamic_cast<btConvexConvexAlgorithm::CreateFunc*>(
      config.getCollisionAlgorithmCreateFunc(CAPSULE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE));
  const int shapes[] = {BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE,
                        CONVEX_HULL_SHAPE_PROXYTYPE};
  funcs_.push_back(std::make_unique<BoxBoxFunc>());
  btCollisionAlgorithmCreateFunc* boxBox = funcs_.back().get();
  btCollisionAlgorithmCreateFunc* resting = nullptr;
  btCollisionAlgorithmCreateFunc* capsuleBox = nullptr;
  if (convex) {
    funcs_.push_back(std::make_unique<ConvexFunc>(*convex));
    resting = funcs_.back().get();
    funcs_.push_back(std::make_unique<CapsuleBoxFunc>(*convex, resting));
    capsuleBox = funcs_.back().get();
  }
  // One chooser over each distinct function a pair of primitives uses.
  std::vector<std::pair<btCollisionAlgorithmCreateFunc*, btCollisionAlgorithmCreateFunc*>> choosers;
  auto chooser = [&](btCollisionAlgorithmCreateFunc* usual) {
    auto known = std::find_if(choosers.begin(), choosers.end(), [&](const auto& c) { return c.first == usual; });
    if (known != choosers.end()) return known->second;
    funcs_.push_back(std::make_unique<TriggerOrUsualFunc>(usual));
    choosers.emplace_back(usual, funcs_.back().get());
    return choosers.back().second;
  };
  for (int a : shapes)
    for (int b : shapes) {
      btCollisionAlgorithmCreateFunc* usual = config.getCollisionAlgorithmCreateFunc(a, b);
      if (a == BOX_SHAPE_PROXYTYPE && b == BOX_SHAPE_PROXYTYPE)
        usual = boxBox;
      else if (capsuleBox && usual == convex && CapsuleBoxAlgorithm::takes(a, b))
        usual = capsuleBox;
      else if (resting && usual == convex)
        usual = resting;
      if (exactTriggers && isPrimitiveShape(a) && isPrimitiveShape(b)) usual = chooser(usual);
      dispatcher.registerCollisionCreateFunc(a, b, usual);
    }
}

RestingPairs::~RestingPairs() = default;

}  // namespace pd
