#include "platform/physics/trigger_overlap.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/pair_boxes.h"
#include "platform/physics/segment_box.h"

namespace pd {

namespace {

// A box, or a segment swept by a ball (a sphere is a segment of no length).
// A box keeps its core and margin: its full extent is the core grown by the
// margin. (Two boxes are tested straight from their shapes.)
struct Solid {
  bool box = false;
  btVector3 core{0, 0, 0};
  btVector3 p0{0, 0, 0}, p1{0, 0, 0};
  btScalar radius = 0;  // the ball's, or the box's margin
};

bool solidOf(const btCollisionShape& s, const btTransform& t, Solid& out) {
  switch (s.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      out.box = true;
      out.core = static_cast<const btBoxShape&>(s).getHalfExtentsWithoutMargin();
      out.radius = s.getMargin();
      return true;
    case SPHERE_SHAPE_PROXYTYPE:
      out.p0 = out.p1 = t.getOrigin();
      out.radius = static_cast<const btSphereShape&>(s).getRadius();
      return true;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& c = static_cast<const btCapsuleShape&>(s);
      const btVector3 e = t.getBasis().getColumn(c.getUpAxis()) * c.getHalfHeight();
      out.p0 = t.getOrigin() - e;
      out.p1 = t.getOrigin() + e;
      out.radius = c.getRadius();
      return true;
    }
    default: return false;
  }
}

// Squared distance between segments p0-p1 and q0-q1, either possibly a point:
// the parameters of the closest points, each clamped to its segment and the
// other recomputed from it.
btScalar segmentDistance2(const btVector3& p0, const btVector3& p1, const btVector3& q0, const btVector3& q1) {
  constexpr btScalar Tiny = 1e-12f;
  const btVector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  const btScalar a = d1.dot(d1), e = d2.dot(d2), f = d2.dot(r);
  btScalar s = 0, t = 0;
  if (a <= Tiny && e <= Tiny) return r.dot(r);
  if (a <= Tiny) {
    t = std::clamp(f / e, btScalar(0), btScalar(1));
  } else {
    const btScalar c = d1.dot(r);
    if (e <= Tiny) {
      s = std::clamp(-c / a, btScalar(0), btScalar(1));
    } else {
      const btScalar b = d1.dot(d2);
      const btScalar denom = a * e - b * b;  // zero when parallel: any s will do
      s = denom > 0 ? std::clamp((b * f - c * e) / denom, btScalar(0), btScalar(1)) : 0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, btScalar(0), btScalar(1));
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, btScalar(0), btScalar(1));
      }
    }
  }
  return ((p0 + d1 * s) - (q0 + d2 * t)).length2();
}

// Whether the segment a + d t, t in [0, 1], comes within sqrt(limit2) of a
// box centred on the origin, in the box's frame.
bool segmentNearBox(const btVector3& a, const btVector3& d, const btVector3& h, btScalar limit2) {
  // Most pairs a trigger sees have an end well inside.
  if (boxDistance2(a, d, 0, h) <= limit2 || boxDistance2(a, d, 1, h) <= limit2) return true;
  return boxDistance2(a, d, nearestOnSegment(a, d, h, limit2), h) <= limit2;
}

// Against a sphere or capsule a box is its core grown by its margin: faces
// at the full extent, edges and corners rounded, the solid Bullet's own
// contacts between them see.
bool roundBoxOverlap(const Solid& r, const Solid& box, const btTransform& tb) {
  const btVector3 a = tb.invXform(r.p0);
  const btVector3 d = tb.invXform(r.p1) - a;
  const btScalar reach = r.radius + box.radius;
  return segmentNearBox(a, d, box.core, reach * reach);
}

// Separating axes: the six face normals and the nine edge-pair crosses. The
// small pad on each |R| entry keeps near-parallel edges, whose cross is
// nearly zero, from reporting a gap that is only rounding.
bool boxBoxOverlap(const btVector3& ea, const btTransform& ta, const btVector3& eb, const btTransform& tb) {
  constexpr btScalar Pad = 1e-6f;
  // A centre inside the other box settles it: the common case of a small
  // part well inside a zone. Each centre needs only the offset in the other
  // box's frame, so both go first, before the rotation between the boxes is
  // worked out. (A centre within rounding of the other's face is a case the
  // axes below find overlapping too.)
  const btVector3 t = (tb.getOrigin() - ta.getOrigin()) * ta.getBasis();
  if (std::fabs(t[0]) <= ea[0] && std::fabs(t[1]) <= ea[1] && std::fabs(t[2]) <= ea[2]) return true;
  const btVector3 s = (ta.getOrigin() - tb.getOrigin()) * tb.getBasis();
  if (std::fabs(s[0]) <= eb[0] && std::fabs(s[1]) <= eb[1] && std::fabs(s[2]) <= eb[2]) return true;
  const btMatrix3x3 rm = ta.getBasis().transposeTimes(tb.getBasis());
  btScalar r[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[i][j] = rm[i][j];
  btScalar u[3];  // the offset in b's frame
  for (int j = 0; j < 3; ++j) u[j] = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
  btScalar ar[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) ar[i][j] = std::fabs(r[i][j]) + Pad;
  for (int i = 0; i < 3; ++i)
    if (std::fabs(t[i]) > ea[i] + eb[0] * ar[i][0] + eb[1] * ar[i][1] + eb[2] * ar[i][2]) return false;
  for (int j = 0; j < 3; ++j)
    if (std::fabs(u[j]) > ea[0] * ar[0][j] + ea[1] * ar[1][j] + ea[2] * ar[2][j] + eb[j]) return false;
  // Unrolled, so the axes' indices are constants rather than remainders.
  constexpr int Next[3] = {1, 2, 0}, After[3] = {2, 0, 1};
#pragma GCC unroll 3
  for (int i = 0; i < 3; ++i) {
    const int i1 = Next[i], i2 = After[i];
#pragma GCC unroll 3
    for (int j = 0; j < 3; ++j) {
      const int j1 = Next[j], j2 = After[j];
      const btScalar ra = ea[i1] * ar[i2][j] + ea[i2] * ar[i1][j];
      const btScalar rb = eb[j1] * ar[i][j2] + eb[j2] * ar[i][j1];
      if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

}  // namespace

bool isPrimitiveShape(int shapeType) {
  return shapeType == BOX_SHAPE_PROXYTYPE || shapeType == SPHERE_SHAPE_PROXYTYPE ||
         shapeType == CAPSULE_SHAPE_PROXYTYPE;
}

bool primitivesOverlap(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                       const btTransform& tb) {
  // Most trigger pairs are boxes: a zone and a body part.
  if (a.getShapeType() == BOX_SHAPE_PROXYTYPE && b.getShapeType() == BOX_SHAPE_PROXYTYPE)
    return boxBoxOverlap(static_cast<const btBoxShape&>(a).getHalfExtentsWithMargin(), ta,
                         static_cast<const btBoxShape&>(b).getHalfExtentsWithMargin(), tb);
  Solid sa, sb;
  if (!solidOf(a, ta, sa) || !solidOf(b, tb, sb)) return false;
  if (sa.box) return roundBoxOverlap(sb, sa, ta);
  if (sb.box) return roundBoxOverlap(sa, sb, tb);
  const btScalar reach = sa.radius + sb.radius;
  return segmentDistance2(sa.p0, sa.p1, sb.p0, sb.p1) <= reach * reach;
}

TriggerOverlapAlgorithm::~TriggerOverlapAlgorithm() {
  if (manifold_) m_dispatcher->releaseManifold(manifold_);
}

constexpr btScalar Depth = 1e-3f;  // of the nominal point

void TriggerOverlapAlgorithm::processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                               const btDispatcherInfo&, btManifoldResult* out) {
  // The manifold lives as long as the pair, as with Bullet's own algorithms:
  // making and freeing it elsewhere would reorder the dispatcher's list of
  // manifolds, and with it the order the solver meets the contacts in.
  if (!manifold_) manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
  const btTransform& ta = a->getWorldTransform();
  const btTransform& tb = b->getWorldTransform();
  if (shapesFartherThan(a->getCollisionObject(), b->getCollisionObject(), 0) ||
      !primitivesOverlap(*a->getCollisionShape(), ta, *b->getCollisionShape(), tb)) {
    if (manifold_->getNumContacts()) manifold_->clearManifold();
    return;
  }
  // Still overlapping: the point already there only needs its sign kept (a
  // compound's refresh may have moved it).
  if (manifold_->getNumContacts() == 1) {
    manifold_->getContactPoint(0).m_distance1 = -Depth;
    return;
  }
  manifold_->clearManifold();
  out->setPersistentManifold(manifold_);
  btVector3 normal = ta.getOrigin() - tb.getOrigin();
  if (normal.length2() > SIMD_EPSILON)
    normal.normalize();
  else
    normal = btVector3(0, 1, 0);
  // Through the result, which knows the compound child's index and which
  // body is the manifold's first.
  out->addContactPoint(normal, tb.getOrigin(), -Depth);
}

btCollisionAlgorithm* TriggerOverlapAlgorithm::create(btCollisionAlgorithmConstructionInfo& ci) {
  void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerOverlapAlgorithm));
  return new (mem) TriggerOverlapAlgorithm(ci);
}

}  // namespace pd
