/*
 * Finds at most one new contact a step between a capsule and a box. In the box's frame the capsule
 * is reduced to its core segment and the box to its extents without margin; their closest points
 * give the normal and gap, and the radius and margin are taken off afterwards. Pairs without a
 * manifold, and segments that reach the core, go to btConvexConvexAlgorithm instead.
 */
#include "platform/physics/capsule_box.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

#include "platform/physics/segment_box.h"

namespace pd {

bool CapsuleBoxAlgorithm::takes(int shapeA, int shapeB) {
  return (shapeA == CAPSULE_SHAPE_PROXYTYPE && shapeB == BOX_SHAPE_PROXYTYPE) ||
         (shapeA == BOX_SHAPE_PROXYTYPE && shapeB == CAPSULE_SHAPE_PROXYTYPE);
}

void CapsuleBoxAlgorithm::processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                           const btDispatcherInfo& info, btManifoldResult* out) {
  // Bullet's first pass makes the manifold; the pair owns it.
  auto* manifold = const_cast<btPersistentManifold*>(getManifold());
  if (!manifold) {
    btConvexConvexAlgorithm::processCollision(a, b, info, out);
    return;
  }
  const bool capsuleFirst = a->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
  const btCollisionObjectWrapper* cw = capsuleFirst ? a : b;
  const btCollisionObjectWrapper* bw = capsuleFirst ? b : a;
  const auto* capsule = static_cast<const btCapsuleShape*>(cw->getCollisionShape());
  const auto* box = static_cast<const btBoxShape*>(bw->getCollisionShape());
  const btTransform& boxPose = bw->getWorldTransform();
  const btTransform& capsulePose = cw->getWorldTransform();
  const btTransform toBox = boxPose.inverseTimes(capsulePose);
  btVector3 tip(0, 0, 0);
  // The half height leaves out the caps, so tip and -tip are the ends of the core segment.
  tip[capsule->getUpAxis()] = capsule->getHalfHeight();
  const btVector3 core = box->getHalfExtentsWithoutMargin();
  const btVector3 from = toBox(tip), along = toBox(-tip) - from;
  const btVector3 onSegment = from + along * nearestOnSegment(from, along, core);
  const btVector3 onBox(std::clamp(onSegment.x(), -core.x(), core.x()), std::clamp(onSegment.y(), -core.y(), core.y()),
                        std::clamp(onSegment.z(), -core.z(), core.z()));
  const btVector3 gap = onSegment - onBox;
  const btScalar apart = gap.length();
  // Written as a negation so that a NaN length also goes to Bullet; past this point the division
  // by apart cannot be by zero.
  if (!(apart > 1e-5f)) {  // into the core: a depth needs Bullet's search
    btConvexConvexAlgorithm::processCollision(a, b, info, out);
    return;
  }
  out->setPersistentManifold(manifold);
  const btVector3 outOfBox = boxPose.getBasis() * (gap / apart);  // world, from the box to the capsule
  const btScalar radius = capsule->getRadius(), margin = box->getMargin();
  // Negative means overlap: apart 0.35, radius 0.3 and margin 0.04 give 0.01, while apart 0.3
  // gives -0.04.
  const btScalar distance = apart - radius - margin;
  if (distance < manifold->getContactBreakingThreshold() + out->m_closestPointDistanceThreshold) {
    // Bullet wants the point on the second shape and the normal from the second to the first, so
    // both change with the order.
    if (capsuleFirst)
      out->addContactPoint(outOfBox, boxPose(onBox) + outOfBox * margin, distance);
    else
      out->addContactPoint(-outOfBox, boxPose(onSegment) - outOfBox * radius, distance);
  }
  out->refreshContactPoints();
}

}  // namespace pd
