#pragma once
// Internal: how near a segment comes to a box, in the box's frame (centred on
// the origin, half extents h), shared by trigger overlaps and capsule
// contacts.
#include <LinearMath/btVector3.h>

namespace pd {

// Squared distance from the point a + d t to the box.
btScalar boxDistance2(const btVector3& a, const btVector3& d, btScalar t, const btVector3& h);

// The t in [0, 1] where a + d t comes nearest the box. The squared distance
// is convex in t and, between the points where the segment crosses a face
// plane, a quadratic: the least of each piece's minima is exact. With
// `enough` >= 0 the search stops at the first piece that comes within its
// square root.
btScalar nearestOnSegment(const btVector3& a, const btVector3& d, const btVector3& h, btScalar enough = -1);

}  // namespace pd
