/*
 * Steps rigid bodies through short scenes and compares their motion with values worked out by
 * hand. Forces are queued on the body and applied by the next fixed step of 0.02 s, so the tests
 * set up, step, then read. Transforms work both ways: the simulation writes them for dynamic
 * bodies, and a change made by hand is taken up at the next step, as a push by a kinematic body or
 * a teleport of a dynamic one.
 */
#include <gtest/gtest.h>

#include "tests/platform/physics/physics_fixture.h"

using namespace pd;
using pd::testing::PhysicsTest;

namespace {

struct ModeCase {
  ForceMode mode;
  float expectedDv;  // for 4 N-ish along x on a 2 kg body over one 0.02 s step
};

class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModes, QueueUntilTheNextStepThenChangeVelocityByTheModesRule) {
  GameObject* g = box("b", {0, 5, 0}, 2);
  // Gravity is turned off in many of these tests so that the body stays clear of everything and
  // just the tested push acts on it.
  body(g)->setUseGravity(false);
  steps(1);
  Rigidbody* rb = body(g);
  rb->addForce({4, 0, 0}, GetParam().mode);
  EXPECT_FLOAT_EQ(rb->velocity().x, 0) << "a force waits for the step";
  steps(1);
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedDv, 1e-4f);
  steps(1);
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedDv, 1e-4f) << "the queue is consumed once";
}

// Force and Acceleration are scaled by the step, Force and Impulse divided by the mass: 4 gives
// 0.04, 0.08, 2 and 4 in this order.
INSTANTIATE_TEST_SUITE_P(Table, ForceModes,
                         ::testing::Values(ModeCase{ForceMode::Force, 4.0f / 2 * 0.02f},
                                           ModeCase{ForceMode::Acceleration, 4.0f * 0.02f},
                                           ModeCase{ForceMode::Impulse, 4.0f / 2}, ModeCase{ForceMode::VelocityChange, 4.0f}));

TEST_F(PhysicsTest, ForceAtAPointAlsoTurnsTheBodyAboutItsCentre) {
  GameObject* g = box("b", {0, 5, 0}, 2);
  body(g)->setUseGravity(false);
  // Drag would take a little off the spin within the same step and spoil the exact comparison.
  body(g)->setAngularDrag(0);
  steps(1);
  Rigidbody* rb = body(g);
  rb->addForceAtPosition({0, 0, 1}, {1, 5, 0}, ForceMode::VelocityChange);
  steps(1);
  EXPECT_NEAR(rb->velocity().z, 1, 1e-4f);
  // dw = I^-1 (r x m dv); a unit cube of 2 kg has I = 2/6 about every axis.
  Vec3 expected = cross(Vec3(1, 0, 0), Vec3(0, 0, 2)) / (2.0f / 6.0f);
  EXPECT_NEAR(rb->angularVelocity().y, expected.y, 1e-3f);
}

TEST_F(PhysicsTest, ABodyAtRestOnTheGroundStaysAtRest) {
  ground();
  GameObject* g = box("crate", {0, 0.5f, 0});
  runner.seconds(5);
  // A unit cube resting on ground at height 0 has its centre at 0.5.
  EXPECT_NEAR(g->transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(g->transform().position().x, 0, 1e-3f);
  EXPECT_LT(magnitude(body(g)->velocity()), 0.01f);
}

TEST_F(PhysicsTest, ADroppedBodyFallsUnderGravityAndLandsOnTheGround) {
  ground();
  GameObject* g = box("crate", {0, 3, 0});
  steps(1);
  // The first step adds one step's worth of gravity, about -0.196; the fall of 2.5 m takes roughly
  // 0.7 s, so three seconds are ample for landing.
  EXPECT_NEAR(body(g)->velocity().y, -9.81f * 0.02f, 1e-4f);
  runner.seconds(3);
  EXPECT_NEAR(g->transform().position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, KinematicBodiesIgnoreForcesAndVelocityAndSwitchingZeroesVelocity) {
  GameObject* g = box("k", {0, 5, 0}, 1, true);
  steps(1);
  Rigidbody* rb = body(g);
  // Neither the force nor the velocity may be stored for later, or they would take effect after
  // the switch below.
  rb->addForce({0, 100, 0}, ForceMode::VelocityChange);
  rb->setVelocity({3, 0, 0});
  steps(5);
  EXPECT_EQ(rb->velocity(), Vec3(0));
  EXPECT_FLOAT_EQ(g->transform().position().y, 5) << "no gravity, no forces";

  rb->setKinematic(false);
  rb->setVelocity({2, 0, 0});
  steps(1);
  EXPECT_NEAR(rb->velocity().x, 2, 1e-4f) << "a velocity written after the switch holds";
  rb->setKinematic(true);
  rb->setKinematic(false);
  // No step runs between the two switches, so the velocity is cleared by the switch itself.
  EXPECT_EQ(rb->velocity(), Vec3(0));
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushesDynamicBodies) {
  ground();
  GameObject* pusher = box("pusher", {-2, 0.5f, 0}, 1, true);
  GameObject* crate = box("crate", {0, 0.5f, 0});
  steps(5);
  // 60 moves of 0.05 take the pusher from -2 to 1. Small moves per step let it meet the crate
  // instead of jumping through it.
  for (int i = 0; i < 60; ++i) {
    pusher->transform().translate({0.05f, 0, 0}, Space::World);
    steps(1);
  }
  EXPECT_NEAR(pusher->transform().position().x, 1, 1e-4f);
  // The pusher's front face ends at 1.5, which puts the crate's centre near 2; the slack allows
  // for some overlap at the contact.
  EXPECT_GT(crate->transform().position().x, 1.8f) << "pushed ahead of the kinematic body";
}

TEST_F(PhysicsTest, ADynamicBodyMovedByItsTransformIsTeleportedAndKeepsItsVelocity) {
  GameObject* g = box("b", {0, 5, 0});
  body(g)->setUseGravity(false);
  body(g)->setVelocity({1, 0, 0});
  steps(1);
  g->transform().setPosition({10, 5, 0});
  steps(1);
  // The jump to 10 is followed by one step at 1 m/s: 10 + 0.02. The jump itself must not be turned
  // into velocity.
  EXPECT_NEAR(g->transform().position().x, 10.02f, 1e-4f);
  EXPECT_NEAR(body(g)->velocity().x, 1, 1e-5f);
}

TEST_F(PhysicsTest, FrozenAxesAndTheAngularVelocityCapHold) {
  GameObject* g = box("b", {0, 5, 0});
  Rigidbody* rb = body(g);
  rb->setAngularDrag(0);
  rb->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX);
  rb->addForce({1, 0, 0}, ForceMode::VelocityChange);
  // The x share is frozen out, and the 50 about y is cut to the cap.
  rb->addTorque({50, 50, 0}, ForceMode::VelocityChange);
  steps(10);
  EXPECT_NEAR(g->transform().position().y, 5, 1e-5f) << "gravity cannot move a frozen axis";
  EXPECT_GT(g->transform().position().x, 0.1f);
  EXPECT_NEAR(rb->angularVelocity().x, 0, 1e-5f);
  EXPECT_NEAR(magnitude(rb->angularVelocity()), 7, 1e-3f) << "default cap 7 rad/s";
  // The spin is already at 7, so a new push is needed to reach the raised cap.
  rb->setMaxAngularVelocity(20);
  rb->addTorque({0, 50, 0}, ForceMode::VelocityChange);
  steps(1);
  EXPECT_NEAR(magnitude(rb->angularVelocity()), 20, 1e-3f);
}

TEST_F(PhysicsTest, ExplosionFallsOffWithDistanceOverTheRadius) {
  struct Case {
    float radius, share;
  };
  // The share is 1 - distance / radius with the centre 4 away: 10 gives 0.6 and 5 gives 0.2. A
  // radius of 0 means full strength at any distance, and 3 does not reach the body.
  for (Case c : {Case{10, 0.6f}, Case{5, 0.2f}, Case{0, 1.0f}, Case{3, 0.0f}}) {
    GameObject* g = box("b", {4, 5, 0});
    Rigidbody* rb = body(g);
    rb->setUseGravity(false);
    steps(1);
    rb->addExplosionForce(10, {0, 5, 0}, c.radius, 0, ForceMode::VelocityChange);
    steps(1);
    EXPECT_NEAR(rb->velocity().x, 10 * c.share, 1e-3f) << "radius " << c.radius;
    engine.destroy(g);
    // One more step lets the removal take effect before the next box is placed on the same spot.
    steps(1);
  }
}

TEST_F(PhysicsTest, ExplosionUpwardsModifierLiftsThePush) {
  GameObject* g = box("b", {4, 5, 0});
  Rigidbody* rb = body(g);
  rb->setUseGravity(false);
  steps(1);
  // The modifier lowers the blast's origin from 5 to 1, so the push runs along (4, 4, 0). The
  // radius of 0 rules out any fall-off.
  rb->addExplosionForce(10, {0, 5, 0}, 0, 4, ForceMode::VelocityChange);
  steps(1);
  EXPECT_NEAR(rb->velocity().x, rb->velocity().y, 1e-3f) << "pushed from 4 below the centre: 45 degrees up";
}

TEST_F(PhysicsTest, CollidersOfChildrenFormOneBodyWithTheirCentreOfMass) {
  GameObject* g = engine.createObject("pair");
  g->transform().setPosition({0, 5, 0});
  Rigidbody* rb = g->addComponent<Rigidbody>();
  rb->setUseGravity(false);
  for (float x : {-1.0f, 3.0f}) {
    GameObject* part = engine.createObject("part", &g->transform());
    part->transform().setLocalPosition({x, 0, 0});
    part->addComponent<BoxCollider>();
  }
  steps(1);
  // Two equal cubes at -1 and 3 balance at their mean, 1, and not at the parent's origin.
  EXPECT_NEAR(rb->worldCenterOfMass().x, 1, 1e-4f);
  EXPECT_NE(g->getComponentInChildren<BoxCollider>(), nullptr);
  for (auto* c : g->getComponentsInChildren<BoxCollider>()) EXPECT_EQ(c->attachedRigidbody(), rb);
}

TEST_F(PhysicsTest, SameInputsGiveTheSameResults) {
  // Each run builds its own engine, so nothing left over from the first can affect the second.
  auto run = [](Vec3& out) {
    HeadlessRunner r(0.02f);
    Engine& e = r.engine();
    GameObject* gr = e.createObject("g");
    gr->transform().setPosition({0, -0.5f, 0});
    gr->addComponent<BoxCollider>()->setSize({40, 1, 40});
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 6; ++i) {
      GameObject* b = e.createObject("b");
      b->transform().setPosition({0.3f * i, 1.0f + 1.1f * i, 0.1f * i});
      // Tilted and offset boxes tumble into many contacts, where a difference in solving order
      // would soon grow visible.
      b->transform().setEulerAngles({10.0f * i, 5, 0});
      b->addComponent<BoxCollider>();
      b->addComponent<Rigidbody>();
      boxes.push_back(b);
    }
    r.seconds(3);
    out = boxes.back()->transform().position();
  };
  Vec3 a, b;
  run(a);
  run(b);
  // Compared exactly, without a tolerance, because a repeatable simulation must match to the last
  // bit.
  EXPECT_EQ(a, b);
}

}  // namespace
