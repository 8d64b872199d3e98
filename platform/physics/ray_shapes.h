#pragma once
// Exact ray tests against boxes and spheres. Bullet casts rays against any
// convex shape by a general convex cast, some thousands of instructions a
// ray; a ground probe against a floor box needs a slab test.
#include <btBulletCollisionCommon.h>

namespace pd {

struct RayShapeHit {
  btScalar fraction = 1;  // of the way from `from` to `to`
  btVector3 normal{0, 0, 0};  // in world space, out of the shape
};

enum class RayShapeResult { Hit, Miss, NotHandled };

// A ray that starts inside or on the shape misses it, as a convex cast from
// inside reports no distance either.
RayShapeResult rayAgainstShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                               const btVector3& to, RayShapeHit& hit);

}  // namespace pd
