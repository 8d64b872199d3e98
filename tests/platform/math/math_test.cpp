/*
 * Pins the conventions of the engine's maths helpers: angles in degrees, rotation order, and
 * defined answers for zero vectors and odd ranges. Rotations are compared by what they do to a
 * vector, within a tolerance, since different angles can describe the same turn. Exact comparison
 * is kept for results that must be passed through unchanged or repeat bit for bit.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/math/mathf.h"
#include "platform/math/quat.h"
#include "platform/math/random.h"

using namespace pd;

namespace {
void expectVecNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

// The angles read back need not be those put in: x stays within 90 degrees of level, so 100 about
// x returns as 80 with y and z turned by 180, and negative angles return as 350 and the like.
struct EulerCase {
  Vec3 in;
  Vec3 readBack;
};

TEST(Euler, ReadBackFollowsTheEngineConvention) {
  const EulerCase cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{30, 45, 60}, {30, 45, 60}},
      {{-10, 0, 0}, {350, 0, 0}},
      {{100, 0, 0}, {80, 180, 180}},
      {{0, 370, 0}, {0, 10, 0}},
      {{90, 30, 0}, {90, 30, 0}},  // gimbal lock: z folds into y
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    expectVecNear(eulerAngles(euler(c.in)), c.readBack, 0.05f);
  }
}

TEST(Euler, AppliesZThenXThenY) {
  // If y were applied first, forward would turn to right, and x would leave it there, giving (1,
  // 0, 0).
  Quat q = euler(90, 90, 0);
  // x turns +z down to -y... then y has no effect on a vertical vector.
  expectVecNear(q * vec3::forward, Vec3(0, -1, 0));
  expectVecNear(euler(0, 90, 0) * vec3::forward, vec3::right);
  expectVecNear(euler(0, 0, 90) * vec3::right, vec3::up);
}

TEST(Quat, LookRotationAndZeroVectors) {
  expectVecNear(lookRotation(Vec3(1, 0, 0)) * vec3::forward, vec3::right);
  Quat id = lookRotation(Vec3(0));
  EXPECT_EQ(id, quat::identity);
  Quat keep = euler(0, 45, 0);
  EXPECT_EQ(lookRotationOr(Vec3(0), keep), keep);
  // Looking straight up is parallel to the usual up vector, so this covers the case where that
  // reference gives no sideways direction.
  expectVecNear(lookRotation(vec3::up) * vec3::forward, vec3::up);
  // A vector this short counts as zero instead of being blown up to unit length.
  EXPECT_EQ(normalized(Vec3(1e-6f, 0, 0)), Vec3(0));
}

TEST(Quat, NonUnitInputsAreNotSilentlyChanged) {
  Quat raw(1.0f, 0.85f, 0, 0);  // w, x, y, z: a target with a nudged x
  Quat copy = raw;
  Quat s = slerp(raw, quat::identity, 0.0f);
  EXPECT_EQ(raw, copy);
  EXPECT_NEAR(glm::length(s), 1.0f, 1e-5);
  // The angle belongs to the normalised rotation: 2 * atan(0.85 / 1) is about 80.7 degrees.
  EXPECT_NEAR(angle(raw, quat::identity), 80.7f, 0.2f);
}

TEST(Mathf, EngineHelpers) {
  EXPECT_EQ(mathf::sign(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(mathf::lerp(0, 10, 2), 10);
  // The value climbs to 2 and comes back: 3.5 is 1.5 past the top, leaving 0.5.
  EXPECT_FLOAT_EQ(mathf::pingPong(3.5f, 2), 0.5f);
  EXPECT_FLOAT_EQ(mathf::deltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(angle(Vec3(0), Vec3(1, 0, 0)), 0);
  expectVecNear(reflect(Vec3(1, -1, 0), Vec3(0, 1, 0)), Vec3(1, 1, 0));
  // A zero normal defines no plane, so the vector is returned as it is.
  expectVecNear(projectOnPlane(Vec3(1, 1, 0), Vec3(0)), Vec3(1, 1, 0));
}

TEST(Random, RangesHonourTheirBoundsAndSeedsReplay) {
  Random r(7);
  std::set<int> ints;
  for (int i = 0; i < 200000; ++i) {
    int v = r.rangeInt(2, 5);
    ASSERT_GE(v, 2);
    ASSERT_LT(v, 5);
    ints.insert(v);
    float f = r.rangeFloat(-1, 1);
    ASSERT_GE(f, -1);
    ASSERT_LE(f, 1);
  }
  // The upper bound is exclusive for integers, so just 2, 3 and 4 occur, and all three must turn
  // up.
  EXPECT_EQ(ints.size(), 3u);
  EXPECT_EQ(r.rangeInt(4, 4), 4);
  // A reversed range returns its lower argument, like an empty one.
  EXPECT_EQ(r.rangeInt(4, 1), 4);
  Random a(99), b(99);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.rangeInt(0, 1000000), b.rangeInt(0, 1000000));
}
