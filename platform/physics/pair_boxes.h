#pragma once
// Internal: the broad-phase boxes of a pair, read in the narrow phase.
//
// The broad phase keeps a pair from the moment its widened boxes meet until
// it gets round to checking them again, so many pairs it hands over are
// already apart. Each object's own box bounds its shape, grown by Bullet's
// contact breaking threshold on every side, and is brought up to date
// before the narrow phase runs (by the step for moving bodies, by the sync
// for objects moved from outside).
#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace pd {

// The widest gap between the two objects' boxes along a world axis;
// negative or zero when the boxes meet. The shapes are at least this gap
// plus twice the breaking threshold apart.
inline btScalar boxGap(const btCollisionObject* a, const btCollisionObject* b) {
  const btBroadphaseProxy* pa = a->getBroadphaseHandle();
  const btBroadphaseProxy* pb = b->getBroadphaseHandle();
  if (!pa || !pb) return -SIMD_INFINITY;
  btScalar gap = -SIMD_INFINITY;
  for (int i = 0; i < 3; ++i)
    gap = std::max({gap, pb->m_aabbMin[i] - pa->m_aabbMax[i], pa->m_aabbMin[i] - pb->m_aabbMax[i]});
  return gap;
}

// Whether no point of the two shapes comes within `reach` of the other.
inline bool shapesFartherThan(const btCollisionObject* a, const btCollisionObject* b, btScalar reach) {
  const btScalar gap = boxGap(a, b);
  return gap > 0 && gap + 2 * gContactBreakingThreshold > reach;
}

}  // namespace pd
