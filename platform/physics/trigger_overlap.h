#pragma once
// Internal: exact overlap of boxes, spheres and capsules, and the narrow
// phase of a trigger pair made of them. A trigger only needs to know whether
// two solids share a point, which these shapes answer in closed form, far
// cheaper than GJK or box-box clipping, and without the stale points a
// persistent manifold would carry past the moment the solids part.
#include <btBulletCollisionCommon.h>

namespace pd {

// Box, sphere or capsule (along any axis).
bool isPrimitiveShape(int shapeType);

// Whether the two primitives share a point at these poses; touching counts.
// A box reaches its full extent (margin included); against a sphere or a
// capsule its edges and corners are rounded by its margin, as in Bullet's
// contacts between them, so a trigger agrees with a solid of its shape.
// False for any other shape.
bool primitivesOverlap(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                       const btTransform& tb);

// Keeps the pair's manifold holding one point of negative distance while the
// solids overlap and none while they do not. The point is nominal: only its
// sign is meant to be read.
class TriggerOverlapAlgorithm final : public btCollisionAlgorithm {
 public:
  explicit TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& ci) : btCollisionAlgorithm(ci) {}
  ~TriggerOverlapAlgorithm() override;
  TriggerOverlapAlgorithm(const TriggerOverlapAlgorithm&) = delete;
  TriggerOverlapAlgorithm& operator=(const TriggerOverlapAlgorithm&) = delete;

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& info, btManifoldResult* out) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& out) override {
    if (manifold_) out.push_back(manifold_);
  }

  static btCollisionAlgorithm* create(btCollisionAlgorithmConstructionInfo& ci);

 private:
  btPersistentManifold* manifold_ = nullptr;
};

}  // namespace pd
