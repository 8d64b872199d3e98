/*
 * Tests primitivesOverlap, the yes-or-no overlap answer for boxes, spheres and capsules, against
 * two independent references. The first is a table of pairs placed just inside and just outside a
 * touching distance worked out by hand, each asked in both orders. The second is the signed
 * distance from Bullet's GJK detector over thousands of seeded random pairs, skipping those too
 * close to touching to judge. A convex hull shows that shapes of other kinds get no positive
 * answer.
 */
#include "platform/physics/trigger_overlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace pd;

namespace {

using Shape = std::unique_ptr<btConvexShape>;

// Takes half extents, so box(0.5f, 0.5f, 0.5f) is a cube of side 1.
Shape box(btScalar x, btScalar y, btScalar z) { return std::make_unique<btBoxShape>(btVector3(x, y, z)); }
Shape ball(btScalar r) { return std::make_unique<btSphereShape>(r); }
// Radius and half the length of its straight part.
Shape capsule(int axis, btScalar r, btScalar half) {
  // Bullet wants the full length between the cap centres, hence twice the half length; the caps
  // add r at each end.
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, 2 * half);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, 2 * half);
  return std::make_unique<btCapsuleShape>(r, 2 * half);
}
Shape scaled(Shape s, const btVector3& scale) {
  s->setLocalScaling(scale);
  return s;
}

btTransform at(btScalar x, btScalar y, btScalar z, const btQuaternion& q = btQuaternion::getIdentity()) {
  return btTransform(q, btVector3(x, y, z));
}
btQuaternion turn(const btVector3& axis, btScalar degrees) { return btQuaternion(axis, degrees * SIMD_PI / 180); }

constexpr btScalar Gap = 1e-3f;  // either side of touching
// A box's margin rounds its edges and corners against spheres and capsules;
// its faces stay at the full extent.
constexpr btScalar Margin = CONVEX_DISTANCE_MARGIN;
const btScalar Root2 = std::sqrt(btScalar(2)), Root3 = std::sqrt(btScalar(3));

// Shapes are held as makers, not objects, because one maker serves both the inside and the apart
// case and a unique_ptr could not be shared between them.
struct OverlapCase {
  std::string label;
  std::function<Shape()> a;
  btTransform ta;
  std::function<Shape()> b;
  btTransform tb;
  bool overlap;
};

// Each case just inside and just outside touching, where the distance is
// known from the geometry; both orders of the pair.
std::vector<OverlapCase> touchingCases() {
  std::vector<OverlapCase> cases;
  // tb turns a distance into the second shape's pose, and touch is the distance at which the pair
  // just meets: with touch 1 the cases sit at 0.999 and 1.001. tb runs right here, so it may
  // capture locals by reference. The makers a and b are stored and run after touchingCases has
  // returned, so they must capture by value or not at all.
  auto both = [&](const std::string& label, std::function<Shape()> a, const btTransform& ta,
                  std::function<Shape()> b, std::function<btTransform(btScalar)> tb, btScalar touch) {
    cases.push_back({label + " just inside", a, ta, b, tb(touch - Gap), true});
    cases.push_back({label + " just apart", a, ta, b, tb(touch + Gap), false});
  };
  const btTransform origin = at(0, 0, 0);
  auto unitBox = [] { return box(0.5f, 0.5f, 0.5f); };
  const btVector3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);

  both("box face to face", unitBox, origin, unitBox, [](btScalar d) { return at(d, 0.2f, -0.3f); }, 1);
  // The two turns bring a cube diagonal onto x, so a corner leads. It reaches 0.5 * Root3 = 0.866
  // from its centre, and the other box's face lies at 0.5, giving touch at 1.366.
  both("box corner to face", unitBox, origin, unitBox,
       [&](btScalar d) { return at(d, 0, 0, turn(y, 35.26439f) * turn(z, 45)); }, 0.5f + 0.5f * Root3);
  // The gap lies only along the cross of the two edges.
  both("box edge across edge", unitBox, at(0, 0, 0, turn(z, 45)), unitBox,
       [&](btScalar d) { return at(d, 0, 0, turn(y, 45)); }, Root2);
  // Here d is the gap itself, not a centre distance: the half heights 0.05 and 3 are already in
  // the pose, so touch is 0.
  both("flat slab beside a tall box", [] { return box(2, 0.05f, 2); }, origin, [] { return box(0.1f, 3, 0.1f); },
       [](btScalar d) { return at(0.5f, 0.05f + 3 + d, 0); }, 0);

  both("ball on a box face", unitBox, origin, [] { return ball(0.5f); }, [](btScalar d) { return at(0.1f, d, 0); },
       1);
  // Measured from the corner of the box's core.
  both("ball at a box corner", unitBox, origin, [] { return ball(0.5f); },
       [](btScalar d) {
         // Adding d / Root3 to each coordinate moves the centre exactly d along the diagonal from
         // the core's corner. The rounded corner is then met at the ball's radius plus Margin.
         const btScalar c = 0.5f - Margin + d / Root3;
         return at(c, c, c);
       },
       0.5f + Margin);
  // Inside the sharp corner, outside the rounded one.
  both("small ball at a box corner", unitBox, origin, [] { return ball(0.1f); },
       [](btScalar d) {
         // With Bullet's margin of 0.04, the apart case has d = 0.141 and c = 0.541. That is only
         // about 0.072 from the sharp corner, less than the radius 0.1, so a test against the
         // sharp box would wrongly say overlap.
         const btScalar c = 0.5f - Margin + d / Root3;
         return at(c, c, c);
       },
       0.1f + Margin);
  // The core's edge sits at 0.46 * Root2 = 0.651 on x; the margin and the radius bring touch to
  // 0.891, short of the 0.907 a sharp edge would give.
  both("ball at a turned box's edge", unitBox, at(0, 0, 0, turn(y, 45)), [] { return ball(0.2f); },
       [&](btScalar d) { return at(d, 0, 0); }, (0.5f - Margin) * Root2 + Margin + 0.2f);

  for (int axis = 0; axis < 3; ++axis) {
    const std::string name = std::string("capsule along ") + "xyz"[axis];
    // axis is copied because the maker outlives this loop iteration.
    auto cap = [axis] { return capsule(axis, 0.25f, 0.5f); };
    auto along = [axis](btScalar d) {
      btVector3 p(0, 0, 0);
      p[axis] = d;
      return at(p.x(), p.y(), p.z());
    };
    auto across = [axis](btScalar d) {
      btVector3 p(0, 0, 0);
      // Moves along the next axis, wrapping z to x, so the offset is at right angles to the
      // capsule.
      p[(axis + 1) % 3] = d;
      return at(p.x(), p.y(), p.z());
    };
    // Tip: box 0.5 + straight half 0.5 + radius 0.25 = 1.25. The side cases drop the straight
    // half, and the ball cases swap the box's 0.5 for a radius of 0.3.
    both(name + " tip to a box face", unitBox, origin, cap, along, 1.25f);
    both(name + " side to a box face", unitBox, origin, cap, across, 0.75f);
    both(name + " beside a ball", [] { return ball(0.3f); }, origin, cap, across, 0.55f);
    both(name + " tip to a ball", [] { return ball(0.3f); }, origin, cap, along, 1.05f);
  }
  // Measured from the edge of the box's core.
  both("capsule side to a box edge", unitBox, origin, [] { return capsule(2, 0.25f, 1); },
       [](btScalar d) { return at(0.5f - Margin + d / Root2, 0.5f - Margin + d / Root2, 0.4f); }, 0.25f + Margin);
  both("capsule crossing a box edge", unitBox, origin, [] { return capsule(0, 0.1f, 2); },
       [&](btScalar d) { return at(0, 0.5f - Margin + d / Root2, 0.5f - Margin + d / Root2, turn(x, 45)); },
       0.1f + Margin);
  // The quarter turn lays the y capsule along x, so its tip faces the box; the 0.3 offset keeps it
  // within the face.
  both("turned capsule tip to a box face", unitBox, origin, [] { return capsule(1, 0.25f, 0.5f); },
       [&](btScalar d) { return at(d, 0.3f, 0, turn(z, 90)); }, 1.25f);
  // The offsets 0.4 and -0.3 leave the closest points on both straight parts, so touch is just the
  // radii, 0.25 + 0.2.
  both("crossed capsules", [] { return capsule(0, 0.25f, 1); }, origin, [] { return capsule(2, 0.2f, 1); },
       [](btScalar d) { return at(0.4f, d, -0.3f); }, 0.45f);
  // Shifted by 0.9, the second straight part spans 0.4..1.4 and still runs beside the first, which
  // ends at 1, so touch is the sum of the radii.
  both("parallel capsules", [] { return capsule(1, 0.25f, 1); }, origin, [] { return capsule(1, 0.25f, 0.5f); },
       [](btScalar d) { return at(d, 0.9f, 0); }, 0.5f);
  both("capsules end to end", [] { return capsule(1, 0.25f, 0.5f); }, origin, [] { return capsule(1, 0.25f, 0.5f); },
       [](btScalar d) { return at(0, d, 0); }, 1.5f);
  both("balls", [] { return ball(0.5f); }, origin, [] { return ball(0.3f); },
       [](btScalar d) { return at(d / Root3, d / Root3, -d / Root3); }, 0.8f);

  // Local scaling is part of the shape.
  both("box scaled along x", [] { return scaled(box(0.5f, 0.5f, 0.5f), {2, 1, 1}); }, origin,
       [] { return ball(0.5f); }, [](btScalar d) { return at(d, 0, 0); }, 1.5f);
  both("scaled ball", unitBox, origin, [] { return scaled(ball(0.5f), {2, 2, 2}); },
       [](btScalar d) { return at(0, 0, d); }, 1.5f);
  // Scaling by 2 along the axis stretches the straight half to 1 but leaves the radius at 0.25:
  // 0.5 + 1 + 0.25 = 1.75.
  both("capsule scaled along its axis", unitBox, origin, [] { return scaled(capsule(1, 0.25f, 0.5f), {1, 2, 1}); },
       [](btScalar d) { return at(0, d, 0); }, 1.75f);

  // One inside the other, far from every surface.
  cases.push_back({"ball deep in a box", [] { return box(5, 5, 5); }, origin, [] { return ball(0.1f); },
                   at(1, -2, 0.5f), true});
  cases.push_back({"box deep in a box", [] { return box(5, 5, 5); }, origin, unitBox,
                   at(1, 2, 0, turn(btVector3(1, 1, 0).normalized(), 30)), true});
  cases.push_back({"capsule deep in a box", [] { return box(5, 5, 5); }, origin, [] { return capsule(0, 0.2f, 1); },
                   at(0, 1, 2, turn(y, 60)), true});
  cases.push_back({"ball deep in a capsule", [] { return capsule(2, 2, 3); }, origin, [] { return ball(0.1f); },
                   at(0.5f, 0, 2.5f), true});
  // Inside each other's bounding boxes but apart.
  cases.push_back({"ball off a box corner", unitBox, origin, [] { return ball(0.5f); }, at(0.85f, 0.85f, 0.85f),
                   false});
  // The axis passes 0.24 * Root2 = 0.339 from the core's edge, beyond the 0.24 of radius plus
  // margin.
  cases.push_back({"capsule past a box corner", unitBox, origin, [] { return capsule(1, 0.2f, 1); },
                   at(0.7f, 0, 0.7f), false});
  return cases;
}

TEST(PrimitiveOverlap, MatchesTheGeometryEitherSideOfTouching) {
  for (const OverlapCase& c : touchingCases()) {
    SCOPED_TRACE(c.label);
    Shape a = c.a(), b = c.b();
    EXPECT_EQ(primitivesOverlap(*a, c.ta, *b, c.tb), c.overlap);
    // Shapes and poses swap together, so the geometry is unchanged and only the argument order
    // differs.
    EXPECT_EQ(primitivesOverlap(*b, c.tb, *a, c.ta), c.overlap) << "swapped";
  }
}

TEST(PrimitiveOverlap, OtherShapesAreNotAnswered) {
  btConvexHullShape hull;
  hull.addPoint({0, 0, 0});
  hull.addPoint({1, 0, 0});
  hull.addPoint({0, 1, 0});
  btSphereShape s(1);
  EXPECT_FALSE(isPrimitiveShape(hull.getShapeType()));
  // The sphere covers the hull's corner at the origin, yet the answer is false. False alone
  // therefore cannot be read as apart; isPrimitiveShape tells the two meanings apart.
  EXPECT_FALSE(primitivesOverlap(hull, at(0, 0, 0), s, at(0, 0, 0)));
}

// Random pairs in random poses against Bullet's own distance, away from the
// band where float rounding decides. Half the boxes have no margin; two
// boxes meet sharp, so a pair of them has none for GJK to round.
TEST(PrimitiveOverlap, AgreesWithGjkOnRandomPairs) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<btScalar> size(0.05f, 1), place(-1, 1), unit(-1, 1);
  auto shape = [&]() -> Shape {
    // Boxes and capsules each get two of the five draws, balls one.
    switch (rng() % 5) {
      case 0:
      case 1: {
        Shape s = box(size(rng), size(rng), size(rng));
        if (rng() % 2) s->setMargin(0);
        return s;
      }
      case 2: return ball(size(rng));
      default: return capsule(static_cast<int>(rng() % 3), size(rng) * 0.5f, size(rng));
    }
  };
  auto pose = [&] {
    btQuaternion q(unit(rng), unit(rng), unit(rng), unit(rng));
    // A quaternion close to zero has no usable direction to normalize.
    if (q.length2() < 1e-4f) q = btQuaternion::getIdentity();
    return btTransform(q.normalized(), btVector3(place(rng), place(rng), place(rng)));
  };
  constexpr btScalar Band = 2e-3f;
  int overlapping = 0, apart = 0, unanswered = 0;
  constexpr int Pairs = 20000;
  for (int i = 0; i < Pairs; ++i) {
    Shape a = shape(), b = shape();
    if (a->getShapeType() == BOX_SHAPE_PROXYTYPE && b->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      // Set before the detector below is built, since it reads the margins in its constructor.
      a->setMargin(0);
      b->setMargin(0);
    }
    const btTransform ta = pose(), tb = pose();
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector gjk(a.get(), b.get(), &simplex, &depth);
    btGjkPairDetector::ClosestPointInput in;
    in.m_transformA = ta;
    in.m_transformB = tb;
    btPointCollector out;
    gjk.getClosestPoints(in, out, nullptr);
    // Pairs for which GJK gives no result are counted instead of failed, and the check at the end
    // keeps them under 400 of the 20000.
    if (!out.m_hasResult) {
      ++unanswered;
      continue;
    }
    if (std::fabs(out.m_distance) < Band) continue;
    // Bullet reports penetration as a negative distance; the depth solver supplies it when the
    // cores themselves intersect.
    const bool expected = out.m_distance < 0;
    (expected ? overlapping : apart)++;
    SCOPED_TRACE("pair " + std::to_string(i) + ", distance " + std::to_string(out.m_distance));
    ASSERT_EQ(primitivesOverlap(*a, ta, *b, tb), expected)
        << a->getName() << " at " << ta.getOrigin().x() << "," << ta.getOrigin().y() << "," << ta.getOrigin().z()
        << " and " << b->getName() << " at " << tb.getOrigin().x() << "," << tb.getOrigin().y() << ","
        << tb.getOrigin().z();
  }
  // The sweep has to cover both answers to mean anything.
  EXPECT_GT(overlapping, Pairs / 5);
  EXPECT_GT(apart, Pairs / 5);
  EXPECT_LT(unanswered, Pairs / 50);
}

}  // namespace
