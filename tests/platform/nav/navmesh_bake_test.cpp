/*
 * Bakes navigation meshes from boxes and triangles and probes the result with position queries.
 * Geometry is declared first and has no effect on queries until the bake, which voxelises it, cuts
 * out obstacles and pulls the surface back from edges by the agent's radius. A query returns the
 * nearest surface point within its radius and area mask, or nothing. The tests also cover failed
 * bakes and the loss of both mesh and declarations when a scene is unloaded.
 */
#include <cmath>

#include "platform/scene/scene_manager.h"
#include "tests/platform/nav/nav_fixture.h"

using namespace pd;
using pd::test::NavFixture;

namespace {

// The mask holds one bit per area, so 1 selects area 0 and 2 selects area 1; the distance is
// measured in all three dimensions.
struct SampleCase {
  const char* what;
  Vec3 point;
  float radius;
  int mask;
  bool found;
};

}  // namespace

// A 10 x 10 floor at y = 0 with a 2 x 2 x 2 block in the middle; the agent
// radius (0.5) is kept clear of the block and of the floor's rim.
TEST_F(NavFixture, SamplePositionFindsTheNearestPointWithinTheRadiusOnly) {
  floor({0, 0, 0}, 10, 10);
  nav.addObstacleBox({0, 1, 0}, {1, 1, 1});
  ASSERT_TRUE(nav.bake());
  // With a margin of 0.5, the surface ends at 4.5 and starts 1.5 from the middle. From x = 7 the
  // rim is 2.5 away, so a radius of 1 misses and 3 hits; from the block's centre 0.5 misses and 2
  // hits.
  const SampleCase cases[] = {
      {"just above the floor", {3, 0.5f, 3}, 1, 1, true},
      {"too far above the floor", {3, 2.0f, 3}, 1, 1, false},
      {"beyond the rim, short radius", {7, 0, 0}, 1, 1, false},
      {"beyond the rim, long radius", {7, 0, 0}, 3, 1, true},
      {"inside the block", {0, 0, 0}, 0.5f, 1, false},
      {"inside the block, long radius", {0, 0, 0}, 2, 1, true},
      {"walkable point, other area only", {3, 0, 3}, 1, 2, false},
      {"walkable point, all areas", {3, 0, 3}, 1, nav::kAllAreas, true},
      {"zero radius", {3, 0, 3}, 0, 1, false},
  };
  for (const SampleCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<Vec3> hit = nav.samplePosition(c.point, c.radius, c.mask);
    ASSERT_EQ(hit.has_value(), c.found);
    if (!hit) continue;
    EXPECT_LE(distance(*hit, c.point), c.radius);
    EXPECT_NEAR(hit->y, 0, 0.1f) << "on the floor surface";
    // The larger of |x| and |z| measures distance from a square block: 1 + 0.5 = 1.5, less 0.1 for
    // voxel rounding.
    EXPECT_GE(std::max(std::fabs(hit->x), std::fabs(hit->z)), 1.4f) << "outside the block and its margin";
    EXPECT_LE(std::max(std::fabs(hit->x), std::fabs(hit->z)), 4.6f) << "inside the rim margin";
  }
  std::optional<Vec3> rim = nav.samplePosition({7, 0, 0}, 3, 1);
  EXPECT_NEAR(rim->x, 4.4f, 0.15f) << "nearest point sits on the eroded rim";
  EXPECT_NEAR(rim->z, 0, 0.2f);
}

TEST_F(NavFixture, ObstaclesAreCarvedByTheirRotatedFootprintEvenWhenLowerThanAStep) {
  // A small radius and fine cells keep the margins thin. A margin of 0.5 would swallow the probe
  // 1.3 from the unturned box, and the two outlines could not be told apart.
  NavBakeSettings fine;
  fine.agentRadius = 0.1f;
  fine.cellSize = 0.05f;
  fine.cellHeight = 0.05f;
  floor({0, 0, 0}, 12, 12);
  // A box turned 45 degrees: its footprint is a diamond reaching 1.41 along x.
  nav.addObstacleBox({-3, 1, 0}, {1, 1, 1}, angleAxis(45, vec3::up));
  nav.addObstacleBox({3, 1, 0}, {1, 1, 1});
  // A kerb 0.2 high, below the 0.4 climb, still blocks.
  nav.addObstacleBox({0, 0.1f, 4}, {1, 0.1f, 1});
  ASSERT_TRUE(nav.bake(fine));
  // Voxel heights are only good to a cell, so look a little up and down but
  // demand the point itself.
  auto walkable = [&](Vec3 p) {
    // The query may slide sideways to the nearest free point; such a hit fails the flat distance
    // and counts as blocked.
    std::optional<Vec3> hit = nav.samplePosition(p, 0.3f, 1);
    return hit && flat(*hit, p) < 0.02f;
  };
  EXPECT_FALSE(walkable({-3 + 1.3f, 0, 0})) << "tip of the diamond";
  // On the diamond |x| + |z| is at most 1.41; here it is 2, about 0.41 from its edge and well
  // outside the margin of 0.1.
  EXPECT_TRUE(walkable({-3 + 1.0f, 0, 1.0f})) << "beside the diamond, where an unturned box would be";
  EXPECT_TRUE(walkable({3 + 1.3f, 0, 0}));
  EXPECT_FALSE(walkable({3 + 1.0f, 0, 0.9f})) << "corner of the unturned box";
  EXPECT_FALSE(walkable({0, 0, 4})) << "under the kerb";
  EXPECT_FALSE(walkable({0, 0.2f, 4})) << "on top of the kerb";
  // The kerb ends at z = 5 and the floor at 6, so this point is clear of both margins.
  EXPECT_TRUE(walkable({0, 0, 5.5f}));
}

TEST_F(NavFixture, SceneTrianglesWalkWithEitherWindingUpToTheSlopeLimit) {
  // Two quads side by side, one wound downwards, and a 60 degree wall.
  const std::vector<Vec3> v = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}, {-4, 0, 0}, {-4, 0, 4},
                               {0, 0, -4}, {4, 0, -4}, {4, 6.93f, -8}, {0, 6.93f, -8}};
  nav.addWalkableTriangles(v, {0, 1, 2, 0, 2, 3});
  nav.addWalkableTriangles(v, {0, 3, 5, 0, 5, 4});
  // This quad rises 6.93 over a run of 4, which is 60 degrees; the last query below probes its
  // middle.
  nav.addWalkableTriangles(v, {6, 7, 8, 6, 8, 9});
  // Two indices make no triangle, and 42 is past the ten vertices. Each bad call is dropped whole
  // with one message, and the earlier quads still bake.
  nav.addWalkableTriangles(v, {0, 1});
  nav.addWalkableTriangles(v, {0, 1, 42});
  EXPECT_EQ(log::countContaining("walkable triangles ignored"), 2);
  ASSERT_TRUE(nav.bake());
  EXPECT_TRUE(nav.samplePosition({2, 0, 2}, 0.2f, 1));
  EXPECT_TRUE(nav.samplePosition({-2, 0, 2}, 0.2f, 1));
  EXPECT_FALSE(nav.samplePosition({2, 3.46f, -6}, 0.5f, 1)) << "too steep";
}

TEST_F(NavFixture, WalkableAreasAnswerOnlyTheirOwnMaskBits) {
  nav.addWalkableBox({-3, -0.25f, 0}, {2, 0.25f, 2}, quat::identity, 0);
  // The last argument is an area number, while queries take bits: area 3 answers to 1 << 3. The
  // boxes lie 2 apart, so a search of 0.5 cannot reach the other one.
  nav.addWalkableBox({3, -0.25f, 0}, {2, 0.25f, 2}, quat::identity, 3);
  ASSERT_TRUE(nav.bake());
  EXPECT_TRUE(nav.samplePosition({-3, 0, 0}, 0.5f, 1 << 0));
  EXPECT_FALSE(nav.samplePosition({-3, 0, 0}, 0.5f, 1 << 3));
  EXPECT_TRUE(nav.samplePosition({3, 0, 0}, 0.5f, 1 << 3));
  EXPECT_FALSE(nav.samplePosition({3, 0, 0}, 0.5f, 1 << 0));
}

TEST_F(NavFixture, FailedBakesAreLoggedAndLeaveNoMesh) {
  EXPECT_FALSE(nav.bake());
  EXPECT_EQ(log::countContaining("no geometry was declared"), 1);
  // A ledge narrower than the agent erodes away entirely.
  floor({0, 0, 0}, 0.6f, 0.6f);
  // A width of 0.6 cannot survive losing 0.5 from each side.
  EXPECT_FALSE(nav.bake());
  EXPECT_EQ(log::countContaining("no walkable surface is left"), 1);
  NavBakeSettings broken;
  // The ledge is still declared, but a cell size of zero cannot divide it into voxels, so the
  // settings are refused.
  broken.cellSize = 0;
  EXPECT_FALSE(nav.bake(broken));
  EXPECT_FALSE(nav.hasMesh());
  EXPECT_FALSE(nav.samplePosition({0, 0, 0}, 5, 1));
  EXPECT_EQ(log::countContaining("no navigation mesh has been baked"), 1);
}

TEST_F(NavFixture, SceneUnloadDropsTheMeshAndTheDeclaredGeometry) {
  e.scenes().add("field", 1, [&](Engine& en) {
    NavMesh& n = en.module<NavMesh>();
    n.addWalkableBox({0, -0.25f, 0}, {5, 0.25f, 5});
    n.bake();
  });
  e.scenes().add("empty", 2, [](Engine&) {});
  ASSERT_TRUE(runner.load("field"));
  EXPECT_TRUE(nav.samplePosition({0, 0, 0}, 1, 1));
  ASSERT_TRUE(runner.load("empty"));
  EXPECT_FALSE(nav.hasMesh());
  // A failed bake shows that the declarations are gone too; had just the mesh been dropped, this
  // would succeed.
  EXPECT_FALSE(nav.bake()) << "the field's geometry went with it";
}
