#pragma once
// Contacts between a capsule and a box, found by the segment's closest point
// to the box instead of Bullet's general convex search: a limb on the floor
// is the commonest pair in play. Like Bullet's, the result is one point a
// step, kept in the pair's manifold; a capsule sunk into the box's core
// goes back to Bullet's search for its depth.
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

namespace pd {

class CapsuleBoxAlgorithm : public btConvexConvexAlgorithm {
 public:
  using btConvexConvexAlgorithm::btConvexConvexAlgorithm;
  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& info, btManifoldResult* out) override;
  // Whether this pair of shapes is one it takes.
  static bool takes(int shapeA, int shapeB);
};

}  // namespace pd
