// The solver's schedule and shortcuts against what bodies at rest need: a
// standing body kept awake stays put, a stack stands, a box rides a slowly
// moving platform, and settings out of range are held to safe values.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/diag/log.h"
#include "tests/platform/physics/physics_fixture.h"
#include "tests/platform/physics/rig_builder.h"

using namespace pd;
using pd::testing::PhysicsTest;
using pd::testing::TestRig;

namespace {

bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A body with a controller never falls asleep. When joint passes run on
// after the contact passes have stopped, they push its feet sideways with no
// friction left to answer, and it creeps over the floor by a centimetre a
// second; every kind of row must end its passes together.
TEST_F(PhysicsTest, AStandingBodyKeptAwakeCreepsLessThanAMillimetreASecond) {
  struct Case {
    int contactPasses, jointPasses;
  };
  for (Case c : {Case{10, 10}, Case{10, 20}, Case{6, 15}}) {
    SCOPED_TRACE(::testing::Message() << c.contactPasses << " contact passes, " << c.jointPasses << " joint passes");
    HeadlessRunner run(0.02f);
    Engine& e = run.engine();
    auto& physics = e.module<PhysicsWorld>();
    physics.setSolverIterations(c.contactPasses);
    physics.setJointIterations(c.jointPasses);
    GameObject* floor = e.createObject("Ground");
    floor->transform().setPosition({0, -0.5f, 0});
    floor->addComponent<BoxCollider>()->setSize({40, 1, 40});
    TestRig rig = pd::testing::buildRig(e, {0, 0, 0});
    auto awake = [&](int n) {
      for (int i = 0; i < n; ++i) {
        for (Rigidbody* b : rig.bodies) b->wakeUp();
        run.frames(1);
      }
    };
    awake(5 * 50);
    const Vec3 start = rig.parts[TestRig::Root]->transform().position();
    awake(10 * 50);
    const Vec3 moved = rig.parts[TestRig::Root]->transform().position() - start;
    EXPECT_LT(glm::length(Vec3(moved.x, 0, moved.z)) / 10, 0.001f) << "m/s over the floor";
    EXPECT_LT(std::fabs(moved.y), 0.005f);
    EXPECT_LT(rig.maxPartSpin(), 0.1f);
  }
}

// Islands without joints stop their passes once settled and start from
// their whole last impulse; a stack must still hold up and come to rest.
TEST_F(PhysicsTest, AStackOfBoxesStandsAndFallsAsleep) {
  ground();
  std::vector<GameObject*> stack;
  for (int i = 0; i < 6; ++i) stack.push_back(box("crate", {0, 0.5f + i, 0}));
  runner.seconds(10);
  for (int i = 0; i < 6; ++i) {
    const Vec3 p = stack[i]->transform().position();
    SCOPED_TRACE(::testing::Message() << "box " << i);
    EXPECT_NEAR(p.y, 0.5f + i, 0.01f);
    EXPECT_LT(glm::length(Vec3(p.x, 0, p.z)), 0.05f) << "the landing shuffles it a little";
    EXPECT_TRUE(body(stack[i])->isSleeping());
  }
}

// Each step the platform rises less than the pose change that makes a
// resting pair compute its contacts again; the box must still be carried.
TEST_F(PhysicsTest, ABoxRidesAPlatformThatRisesSlowly) {
  GameObject* platform = engine.createObject("platform");
  platform->transform().setPosition({0, -0.5f, 0});
  platform->addComponent<BoxCollider>()->setSize({6, 1, 6});
  Rigidbody* lift = platform->addComponent<Rigidbody>();
  lift->setKinematic(true);
  GameObject* crate = box("crate", {0, 0.5f, 0});
  runner.seconds(1);
  for (int i = 0; i < 200; ++i) {
    lift->movePosition(platform->transform().position() + Vec3(0, 0.0001f, 0));
    steps(1);
    const float gap = crate->transform().position().y - 0.5f - (platform->transform().position().y + 0.5f);
    ASSERT_NEAR(gap, 0, 0.005f) << "step " << i;
  }
  EXPECT_NEAR(platform->transform().position().y, -0.48f, 1e-4f);
}

TEST_F(PhysicsTest, SolverSettingsOutOfRangeAreHeldWithAWarningEach) {
  enum Setting { ContactPasses, JointPasses, Substeps };
  struct Case {
    Setting setting;
    int asked, kept;
  };
  for (Case c : {Case{ContactPasses, 1000, PhysicsWorld::MaxPasses}, Case{ContactPasses, 0, 1},
                 Case{JointPasses, 500, PhysicsWorld::MaxPasses}, Case{Substeps, 50, PhysicsWorld::MaxSubsteps},
                 Case{Substeps, -3, 1}}) {
    SCOPED_TRACE(::testing::Message() << "setting " << c.setting << " asked " << c.asked);
    log::clearRecorded();
    int now = 0;
    switch (c.setting) {
      case ContactPasses:
        world.setSolverIterations(c.asked);
        now = world.solverIterations();
        break;
      case JointPasses:
        world.setJointIterations(c.asked);
        now = world.jointIterations();
        break;
      case Substeps:
        world.setSubsteps(c.asked);
        now = world.substeps();
        break;
    }
    EXPECT_EQ(now, c.kept);
    EXPECT_EQ(log::count(log::Level::Warning), 1);
  }
  // A scene that asks for the most still runs, and a fall lands.
  ground();
  GameObject* crate = box("crate", {0, 3, 0});
  runner.seconds(2);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, MassesThatAreNotPositiveAndFiniteAreRefused) {
  ground();
  GameObject* crate = box("crate", {0, 2, 0}, 3);
  for (float m : {0.0f, -1.0f, NAN, INFINITY}) {
    SCOPED_TRACE(::testing::Message() << "mass " << m);
    log::clearRecorded();
    body(crate)->setMass(m);
    EXPECT_EQ(log::count(log::Level::Warning), 1);
    EXPECT_EQ(body(crate)->mass(), 3);
  }
  runner.seconds(2);
  EXPECT_TRUE(finite(crate->transform().position()));
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, ABodyWithNoRotationalInertiaGetsSomeAndStaysFinite) {
  ground();
  GameObject* dot = engine.createObject("dot");
  dot->transform().setPosition({0, 2, 0});
  dot->addComponent<SphereCollider>()->setRadius(0);
  Rigidbody* rb = dot->addComponent<Rigidbody>();
  log::clearRecorded();
  steps(1);
  EXPECT_EQ(log::countContaining("no rotational inertia"), 1);
  EXPECT_GT(rb->inertiaTensor().x, 0);
  rb->addTorque({0, 0, 5}, ForceMode::Impulse);
  rb->addForceAtPosition({1, 0, 0}, {0, 2.5f, 0}, ForceMode::Impulse);
  runner.seconds(2);
  EXPECT_TRUE(finite(dot->transform().position()));
  EXPECT_TRUE(finite(rb->angularVelocity()));
  EXPECT_EQ(log::countContaining("no rotational inertia"), 1) << "said once";
}

}  // namespace
