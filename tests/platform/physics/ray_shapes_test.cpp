/*
 * Checks rayAgainstShape, which reports where a segment first meets a shape as a fraction of its
 * length, with the surface normal there. A table of hand-worked segments against one turned box
 * pins exact answers, and a seeded sweep compares random boxes and spheres with a brute-force
 * march along the same segment. The last test holds that a capsule is declined, not reported as a
 * miss.
 */
#include "platform/physics/ray_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace pd;

namespace {

struct RayCase {
  const char* label;
  btVector3 from, to;
  bool hit;
  btScalar fraction;
  btVector3 normal;
};

// A 2 x 1 x 4 box at (0, 1, 0), turned 90 degrees about y: 4 wide in x.
btTransform turnedBoxPose() { return btTransform(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI), btVector3(0, 1, 0)); }

// The turned box spans x -2..2, y 0.5..1.5 and z -1..1. The first ray falls 3.5 of its 10 units
// before the top at 1.5; the second covers 4 of 12 before x = -2. A start inside or exactly on the
// surface counts as a miss.
const RayCase BoxCases[] = {
    {"down onto the top", {1.5f, 5, 0}, {1.5f, -5, 0}, true, 3.5f / 10, {0, 1, 0}},
    {"along x onto the turned long side", {-6, 1, 0}, {6, 1, 0}, true, 4.0f / 12, {-1, 0, 0}},
    {"short of the box", {1.5f, 5, 0}, {1.5f, 2, 0}, false, 0, {}},
    {"passing beside it", {2.5f, 5, 0}, {2.5f, -5, 0}, false, 0, {}},
    {"starting inside", {0, 1, 0}, {0, -5, 0}, false, 0, {}},
    {"starting on the surface", {0, 1.5f, 0}, {0, -5, 0}, false, 0, {}},
    {"parallel inside a slab, outside another", {-6, 1.7f, 0}, {6, 1.7f, 0}, false, 0, {}},
};

class RayBox : public ::testing::TestWithParam<RayCase> {};

TEST_P(RayBox, MeetsTheSurfaceWhereItIs) {
  const RayCase& c = GetParam();
  btBoxShape box(btVector3(1, 0.5f, 2));
  RayShapeHit hit;
  RayShapeResult r = rayAgainstShape(box, turnedBoxPose(), c.from, c.to, hit);
  ASSERT_EQ(r, c.hit ? RayShapeResult::Hit : RayShapeResult::Miss);
  if (!c.hit) return;
  EXPECT_NEAR(hit.fraction, c.fraction, 1e-5f);
  EXPECT_NEAR(hit.normal.distance(c.normal), 0, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RayBox, ::testing::ValuesIn(BoxCases),
                         [](const auto& info) {
                           std::string s = info.param.label;
                           // gtest accepts only letters, digits and underscores in these names,
                           // and labels must stay distinct after the swap. The cast matters
                           // because isalnum is undefined for negative char values.
                           for (char& ch : s) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return s;
                         });

// Against a marching reference: the first point along the ray inside the
// solid, refined by halving, over seeded random boxes (scaled through
// Bullet's local scaling) and spheres.
TEST(RayShapes, AgreeWithAMarchedRayOverRandomPoses) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(-1, 1);
  int hits = 0;
  for (int n = 0; n < 400; ++n) {
    const bool sphereCase = n % 2;
    btBoxShape box(btVector3(0.5f + 0.4f * u(rng), 0.5f + 0.4f * u(rng), 0.5f + 0.4f * u(rng)));
    box.setLocalScaling(btVector3(1.5f + u(rng), 1, 1.2f));
    btSphereShape sphere(0.8f + 0.3f * u(rng));
    // The axis has z between 1 and 3, so it never has zero length when normalized.
    btTransform pose(btQuaternion(btVector3(u(rng), u(rng), u(rng) + 2).normalized(), 3 * u(rng)),
                     btVector3(u(rng), u(rng), u(rng)));
    btVector3 from(4 * u(rng), 4 * u(rng), 4 * u(rng));
    // Aimed near the shape, so most rays meet it and some graze or pass.
    btVector3 aim = pose.getOrigin() + btVector3(u(rng), u(rng), u(rng)) * 1.2f;
    // Doubling puts the aim point at fraction 0.5, leaving room for the ray to enter before it.
    btVector3 to = from + (aim - from) * 2;
    const btTransform inv = pose.inverse();
    const btVector3 half = box.getHalfExtentsWithMargin();
    auto inside = [&](btScalar t) {
      btVector3 p = from.lerp(to, t);
      if (sphereCase) return p.distance(pose.getOrigin()) < sphere.getRadius();
      btVector3 l = inv(p);
      return std::fabs(l.x()) < half.x() && std::fabs(l.y()) < half.y() && std::fabs(l.z()) < half.z();
    };
    if (inside(0)) continue;
    btScalar first = -1;
    for (int k = 1; k <= 4000 && first < 0; ++k)
      if (inside(k / 4000.0f)) first = k / 4000.0f;
    RayShapeHit hit;
    const btCollisionShape& shape = sphereCase ? static_cast<const btCollisionShape&>(sphere) : box;
    RayShapeResult r = rayAgainstShape(shape, pose, from, to, hit);
    SCOPED_TRACE(n);
    if (first < 0) {
      // Only a graze thinner than the march may disagree.
      if (r == RayShapeResult::Hit) {
        // The march can miss only a chord shorter than its 2.5e-4 step, so a point 3e-4 past the
        // entry must already be outside.
        EXPECT_FALSE(inside(hit.fraction + 1e-4f) && inside(hit.fraction + 3e-4f));
      }
      continue;
    }
    ASSERT_EQ(r, RayShapeResult::Hit);
    ++hits;
    EXPECT_LE(hit.fraction, first + 1e-6f);
    // The entry lies between the last sample outside and the first inside: for first = 0.25,
    // between 0.24975 and 0.25.
    EXPECT_GE(hit.fraction, first - 1 / 4000.0f - 1e-6f);
    EXPECT_NEAR(hit.normal.length(), 1, 1e-4f);
    EXPECT_LT(hit.normal.dot(to - from), 0) << "the normal faces the ray";
  }
  EXPECT_GT(hits, 150) << "the sweep must exercise hits";
}

TEST(RayShapes, OtherShapesAreLeftToBullet) {
  btCapsuleShape capsule(0.5f, 1);
  RayShapeHit hit;
  EXPECT_EQ(rayAgainstShape(capsule, btTransform::getIdentity(), {0, 5, 0}, {0, -5, 0}, hit),
            RayShapeResult::NotHandled);
}

}  // namespace
