/*
 * Finds where a segment enters a box or a sphere, as a fraction from 0 at `from` to 1 at `to`, by
 * solving for it directly. The shape type picks the test, and any other type comes back as
 * NotHandled. `hit` is written just before a Hit is returned, so other results leave it as the
 * caller had it.
 */
#include "platform/physics/ray_shapes.h"

#include <cmath>

namespace pd {

namespace {

RayShapeResult rayBox(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to,
                      RayShapeHit& hit) {
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btTransform inv = pose.inverse();
  const btVector3 o = inv(from);
  const btVector3 d = inv(to) - o;
  btScalar enter = 0, leave = 1;
  int axis = -1;
  btScalar side = 0;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < SIMD_EPSILON) {
      // Parallel to this slab: no crossing to divide for, so the start alone decides.
      if (o[i] < -half[i] || o[i] > half[i]) return RayShapeResult::Miss;
      continue;
    }
    btScalar near = (-half[i] - o[i]) / d[i];
    btScalar far = (half[i] - o[i]) / d[i];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      axis = i;
      // The normal faces against the ray. With half 1, x from 3 to -1 gives 1 and 0.5, swapped:
      // entry at 0.5, side +1.
      side = d[i] > 0 ? -1 : 1;
    }
    if (far < leave) leave = far;
    if (enter > leave) return RayShapeResult::Miss;
  }
  if (axis < 0) return RayShapeResult::Miss;  // starts inside
  btVector3 n(0, 0, 0);
  n[axis] = side;
  hit.fraction = enter;
  hit.normal = pose.getBasis() * n;
  return RayShapeResult::Hit;
}

RayShapeResult raySphere(const btSphereShape& sphere, const btTransform& pose, const btVector3& from,
                         const btVector3& to, RayShapeHit& hit) {
  const btScalar r = sphere.getRadius();
  const btVector3 o = from - pose.getOrigin();
  const btVector3 d = to - from;
  const btScalar c = o.length2() - r * r;
  if (c <= 0) return RayShapeResult::Miss;  // starts inside
  const btScalar a = d.length2();
  const btScalar b = o.dot(d);
  const btScalar disc = b * b - a * c;
  // Both tests come before the root and the division; a ray of almost no length has no direction
  // to solve for.
  if (a < SIMD_EPSILON || disc < 0) return RayShapeResult::Miss;
  const btScalar t = (-b - std::sqrt(disc)) / a;
  if (t < 0 || t > 1) return RayShapeResult::Miss;
  hit.fraction = t;
  hit.normal = (o + d * t).normalized();
  return RayShapeResult::Hit;
}

}  // namespace

RayShapeResult rayAgainstShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                               const btVector3& to, RayShapeHit& hit) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: return rayBox(static_cast<const btBoxShape&>(shape), pose, from, to, hit);
    case SPHERE_SHAPE_PROXYTYPE: return raySphere(static_cast<const btSphereShape&>(shape), pose, from, to, hit);
    default: return RayShapeResult::NotHandled;
  }
}

}  // namespace pd
