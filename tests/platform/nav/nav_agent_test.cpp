/*
 * Walks navigation agents over small baked floors and checks planning, steering, stopping and
 * recovery. A test declares geometry, bakes it, then spawns agents; a destination is planned
 * within the call, and the following frames move the transform until the path is dropped, which is
 * the sign of arrival. The transform and the agent's place in the crowd must stay in step, also
 * when the object is moved by hand, disabled or left without a mesh. Distances carry a tolerance
 * because voxel rounding and braking shift the exact values.
 */
#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"
#include "tests/platform/nav/nav_fixture.h"

using namespace pd;
using pd::test::NavFixture;

namespace {

// A 20 x 12 field with a wall across the middle that ends 3 m either side
// of the straight line from (-6, 0, 0) to (6, 0, 0).
struct FieldTest : NavFixture {
  // Box sizes are half extents, so the wall spans 0.25 either way in x and 3 in z, leaving gaps
  // from 3 to 6 at both ends. The bake uses EXPECT because ASSERT returns from the function, which
  // a constructor does not allow.
  FieldTest() {
    floor({0, 0, 0}, 20, 12);
    nav.addObstacleBox({0, 1, 0}, {0.25f, 1, 3});
    EXPECT_TRUE(nav.bake());
  }
  // Tests the agent's centre against the bare wall, without the margin for its radius.
  static bool insideWall(const Vec3& p) { return std::fabs(p.x) < 0.25f && std::fabs(p.z) < 3; }
};

}  // namespace

TEST_F(FieldTest, AgentWalksAroundTheWallAndLosesItsPathOnArrival) {
  NavMeshAgent& agent = spawn("walker", {-6, 0, 0});
  ASSERT_TRUE(agent.isOnNavMesh());
  const Vec3 goal{6, 0, 0};
  ASSERT_TRUE(agent.setDestination(goal));
  EXPECT_TRUE(agent.hasPath()) << "planned at once";
  EXPECT_FALSE(agent.pathPending());
  // Even a path touching the bare wall's end at (0, 3) would measure 2 * sqrt(36 + 9), about 13.4,
  // against 12 straight through.
  EXPECT_GT(agent.remainingDistance(), 12.5f) << "the way round is longer than the straight line";
  EXPECT_GT(std::fabs(agent.steeringTarget().z), 3) << "first heads for an end of the wall";

  Transform& t = agent.transform();
  float widest = 0, fastest = 0;
  bool faced = false;
  // The condition is polled while the engine runs, so it also gathers the extremes of the whole
  // walk; the last argument is the time limit.
  const bool arrived = runner.until(
      [&] {
        const Vec3 p = t.position();
        EXPECT_FALSE(insideWall(p)) << "at " << p.x << ", " << p.z;
        widest = std::max(widest, std::fabs(p.z));
        const Vec3 v = agent.velocity();
        fastest = std::max(fastest, magnitude(Vec3(v.x, 0, v.z)));
        // Latches once the facing is within about 26 degrees of the movement. Slow speeds are
        // skipped because the agent may still be turning or braking then.
        if (magnitude(v) > 2) faced = faced || dot(t.forward(), normalized(v)) > 0.9f;
        return !agent.hasPath();
      },
      10);
  ASSERT_TRUE(arrived);
  EXPECT_LT(flat(t.position(), goal), 0.15f);
  EXPECT_NEAR(t.position().y, 0, 0.1f);
  EXPECT_GT(widest, 3.2f);
  EXPECT_LE(fastest, agent.speed + 0.05f);
  // The upper limit alone would pass for an agent that crawls, so it must also have come close to
  // full speed.
  EXPECT_GT(fastest, agent.speed - 0.2f);
  EXPECT_TRUE(faced) << "turns to face where it goes";
  EXPECT_EQ(agent.remainingDistance(), 0);
  // The path is dropped while the agent may still be moving; the extra half second shows where it
  // comes to rest.
  runner.seconds(0.5f);
  EXPECT_LT(magnitude(agent.velocity()), 0.05f);
  EXPECT_LT(flat(t.position(), goal), 0.2f) << "brakes instead of overshooting";
}

TEST_F(FieldTest, StoppingDistanceAndRotationAreHonoured) {
  // At z = 4.5 the straight line passes the wall's end at 3 with room to spare, so the walk has no
  // bend to blur the stopping distance.
  NavMeshAgent& agent = spawn("walker", {-6, 0, 4.5f});
  agent.stoppingDistance = 2;
  agent.updateRotation = false;
  const Quat before = agent.transform().rotation();
  ASSERT_TRUE(agent.setDestination({6, 0, 4.5f}));
  ASSERT_TRUE(runner.until([&] { return !agent.hasPath(); }, 10));
  runner.seconds(0.5f);
  const float left = flat(agent.transform().position(), {6, 0, 4.5f});
  EXPECT_GT(left, 1.6f);
  EXPECT_LT(left, 2.3f);
  // Exactly zero: with rotation updates off, the agent must not touch the rotation at all.
  EXPECT_EQ(angle(before, agent.transform().rotation()), 0);
}

TEST_F(FieldTest, WalkingPausesAtTimeScaleZero) {
  NavMeshAgent& agent = spawn("walker", {-6, 0, 0});
  ASSERT_TRUE(agent.setDestination({6, 0, 0}));
  runner.seconds(0.5f);
  e.time().timeScale = 0;
  const Vec3 held = agent.transform().position();
  runner.seconds(1);
  // Compared exactly, since even a tiny drift would mean that the walk still advances.
  EXPECT_EQ(agent.transform().position(), held);
  e.time().timeScale = 1;
  runner.seconds(0.5f);
  EXPECT_GT(distance(agent.transform().position(), held), 0.5f);
}

TEST_F(FieldTest, StopHoldsThePathAndResumeFinishesIt) {
  NavMeshAgent& agent = spawn("walker", {-6, 0, 0});
  ASSERT_TRUE(agent.setDestination({6, 0, 0}));
  runner.seconds(1);
  agent.isStopped = true;
  // The first second is for braking; the position and remaining distance are taken after it, so
  // they can be required to hold still.
  runner.seconds(1);
  EXPECT_LT(magnitude(agent.velocity()), 0.01f) << "braked to a halt";
  const Vec3 held = agent.transform().position();
  const float remaining = agent.remainingDistance();
  runner.seconds(1);
  EXPECT_LT(distance(agent.transform().position(), held), 0.01f);
  EXPECT_TRUE(agent.hasPath());
  EXPECT_NEAR(agent.remainingDistance(), remaining, 0.01f);
  agent.isStopped = false;
  EXPECT_TRUE(runner.until([&] { return !agent.hasPath(); }, 10));
  EXPECT_LT(flat(agent.transform().position(), {6, 0, 0}), 0.15f);
}

TEST_F(FieldTest, DisablingLeavesTheCrowdAndEnablingRejoinsWhereTheObjectIs) {
  NavMeshAgent& agent = spawn("carried", {-6, 0, 0});
  ASSERT_TRUE(agent.setDestination({6, 0, 0}));
  runner.seconds(0.5f);
  agent.setEnabled(false);
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.velocity(), Vec3(0));
  const Vec3 held = agent.transform().position();
  runner.seconds(0.5f);
  EXPECT_EQ(agent.transform().position(), held);
  // A disabled agent refuses a destination and logs the reason instead of keeping it for later.
  EXPECT_FALSE(agent.setDestination({6, 0, 0}));
  EXPECT_EQ(log::countContaining("the agent is disabled"), 1);

  // Carried elsewhere while disabled, then put down a little above the floor.
  agent.transform().setPosition({4, 0.3f, -5});
  agent.setEnabled(true);
  ASSERT_TRUE(agent.isOnNavMesh());
  EXPECT_LT(distance(agent.transform().position(), {4, 0, -5}), 0.1f) << "snapped onto the surface";
  // The old path ended with the disabling, so a new destination is needed. The lane at z = -5 runs
  // clear of the wall.
  ASSERT_TRUE(agent.setDestination({-6, 0, -5}));
  EXPECT_TRUE(runner.until([&] { return !agent.hasPath(); }, 10));
}

TEST_F(FieldTest, MovingTheObjectByHandWarpsTheAgent) {
  NavMeshAgent& agent = spawn("walker", {-6, 0, 0});
  ASSERT_TRUE(agent.setDestination({6, 0, 0}));
  runner.seconds(0.2f);
  agent.transform().setPosition({6, 0, -5});
  // The agent notices a moved transform on the next frame, and may take a step of its own in it,
  // hence the tolerance below.
  runner.frames(1);
  EXPECT_LT(flat(agent.transform().position(), {6, 0, -5}), 0.2f);
  EXPECT_TRUE(agent.hasPath()) << "still heading for the destination";
  ASSERT_TRUE(agent.warp({-6, 0, 5}));
  // Unlike a move by hand, a warp gives up the current path.
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.transform().position(), Vec3(-6, 0, 5));
  EXPECT_FALSE(agent.warp({60, 0, 0}));
}

TEST_F(FieldTest, DestinationOffTheMeshIsRefusedAndTheOldPathKept) {
  NavMeshAgent& agent = spawn("walker", {-6, 0, 0});
  ASSERT_TRUE(agent.setDestination({6, 0, 0}));
  runner.seconds(0.2f);
  const Vec3 outside[] = {{30, 0, 0}, {6, 10, 0}};  // past the rim, high in the air
  // The refusal must come before the old path is touched; otherwise the walk checked below would
  // be lost.
  for (const Vec3& p : outside) EXPECT_FALSE(agent.setDestination(p)) << p.x << ", " << p.y;
  EXPECT_EQ(log::countContaining("the point is outside the navigation mesh"), 2);
  EXPECT_TRUE(agent.hasPath());
  EXPECT_LT(flat(agent.destination(), {6, 0, 0}), 0.01f);
  EXPECT_TRUE(runner.until([&] { return !agent.hasPath(); }, 10));
  EXPECT_LT(flat(agent.transform().position(), {6, 0, 0}), 0.15f);
}

TEST_F(FieldTest, DestinationSnapsToTheNearestPolygon) {
  NavMeshAgent& agent = spawn("walker", {-6, 0, 0});
  // The point is 2 above the floor and 0.1 inside its edge at z = 6, in the strip kept free for
  // the agent's radius.
  ASSERT_TRUE(agent.setDestination({-6, 2, 5.9f}));
  EXPECT_NEAR(agent.destination().y, 0, 0.1f);
  // The rim keeps the radius plus up to a cell of voxel rounding.
  EXPECT_NEAR(agent.destination().z, 5.4f, 0.15f) << "pulled in from the rim";
  ASSERT_TRUE(agent.setDestination({0, 0, 1})) << "inside the wall";
  // Half the wall's thickness plus the radius is 0.25 + 0.5 = 0.75. The long sides are nearer than
  // the ends, and either side will do.
  EXPECT_NEAR(std::fabs(agent.destination().x), 0.75f, 0.15f) << "onto the wall's margin";
}

// Two agents walk head on along a corridor 4 m wide towards each other's
// start; they must sidestep rather than overlap.
TEST_F(NavFixture, AgentsInACorridorPassWithoutOverlapping) {
  floor({0, 0, 0}, 16, 4);
  ASSERT_TRUE(nav.bake());
  NavMeshAgent& a = spawn("a", {-6, 0, 0});
  NavMeshAgent& b = spawn("b", {6, 0, 0});
  ASSERT_TRUE(a.setDestination({6, 0, 0}));
  ASSERT_TRUE(b.setDestination({-6, 0, 0}));
  // Starts above the 12 that separate them, so the first sample replaces it.
  float closest = 100;
  const bool done = runner.until(
      [&] {
        closest = std::min(closest, flat(a.transform().position(), b.transform().position()));
        return !a.hasPath() && !b.hasPath();
      },
      20);
  EXPECT_TRUE(done);
  // Centres nearer than the sum of both radii would mean overlap; 0.15 is allowed for the crowd's
  // soft avoidance.
  EXPECT_GT(closest, a.radius + b.radius - 0.15f);
  EXPECT_GT(a.transform().position().x, 5) << "they did get past each other";
  EXPECT_LT(b.transform().position().x, -5);
}

TEST_F(NavFixture, AgentsOnASlopeFollowItsSurface) {
  // A 12 m board tilted 10 degrees about z.
  const Quat tilt = angleAxis(10, vec3::forward);
  nav.addWalkableBox({0, 0, 0}, {6, 0.1f, 2}, tilt);
  ASSERT_TRUE(nav.bake());
  const Vec3 up = tilt * vec3::up, along = tilt * vec3::right;
  // Height of the top face above x: go x / along.x along the board, then half its thickness
  // outwards. At x = 4 this gives about 0.80, and at -4 about -0.61.
  auto surfaceY = [&](float x) { return (along * (x / along.x) + up * 0.1f).y; };
  NavMeshAgent& agent = spawn("climber", {-4, surfaceY(-4), 0});
  ASSERT_TRUE(agent.setDestination({4, surfaceY(4), 0}));
  float worst = 0;
  ASSERT_TRUE(runner.until(
      [&] {
        const Vec3 p = agent.transform().position();
        worst = std::max(worst, std::fabs(p.y - surfaceY(p.x)));
        return !agent.hasPath();
      },
      10));
  EXPECT_LT(worst, 0.15f);
  // Guards the test itself: on a board that turned out nearly flat, the height check above would
  // prove little.
  EXPECT_GT(std::fabs(surfaceY(4) - surfaceY(-4)), 1.2f);
}

struct NoMeshCase {
  const char* what;
  bool bake;
  Vec3 spawnAt;
  const char* message;
};

TEST_F(NavFixture, AgentWithoutAMeshBelowItStaysPutAndSaysWhy) {
  // The order matters: the first row needs an engine that has never baked, and the mesh baked for
  // the second stays in place.
  const NoMeshCase cases[] = {
      {"nothing baked", false, {1, 0, 1}, "no navigation mesh has been baked; the agent stays put"},
      {"far from the mesh", true, {40, 0, 40}, "is not on the navigation mesh; the agent stays put"},
  };
  floor({0, 0, 0}, 10, 10);
  for (const NoMeshCase& c : cases) {
    SCOPED_TRACE(c.what);
    log::clearRecorded();
    if (c.bake) {
      ASSERT_TRUE(nav.bake());
    }
    NavMeshAgent& agent = spawn(c.what, c.spawnAt);
    // The message comes from adding the component, before any frame has run.
    EXPECT_EQ(log::countContaining(c.message), 1);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.setDestination({2, 0, 2}));
    EXPECT_FALSE(agent.hasPath());
    runner.seconds(0.5f);
    EXPECT_EQ(agent.transform().position(), c.spawnAt);
    EXPECT_EQ(agent.velocity(), Vec3(0));
  }
}

TEST_F(NavFixture, BakingPutsWaitingAgentsOnTheNewMesh) {
  NavMeshAgent& agent = spawn("early", {1, 0, 1});
  EXPECT_FALSE(agent.isOnNavMesh());
  floor({0, 0, 0}, 10, 10);
  ASSERT_TRUE(nav.bake());
  // The agent joined during the bake itself, with no frame in between.
  ASSERT_TRUE(agent.isOnNavMesh());
  ASSERT_TRUE(agent.setDestination({-3, 0, -3}));
  // A re-bake keeps it walking to the same place.
  ASSERT_TRUE(nav.bake());
  // The old path belonged to the replaced mesh, so a path here means that the agent was planned
  // anew.
  EXPECT_TRUE(agent.hasPath());
  EXPECT_TRUE(runner.until([&] { return !agent.hasPath(); }, 5));
  EXPECT_LT(flat(agent.transform().position(), {-3, 0, -3}), 0.15f);
}
