#include "platform/physics/capsule_box.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "tests/platform/physics/physics_fixture.h"

using namespace pd;

namespace {

// Bullet's own convex algorithm, or ours, asked once about a pair. Ours
// leaves its first call to Bullet (which makes the manifold), so it is
// asked twice with the manifold emptied between.
struct Narrow {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  bool ours;
  explicit Narrow(bool withOurs) : ours(withOurs) {}

  struct Answer {
    bool touching = false;
    btScalar distance = 0;
    btVector3 normalOnB{0, 0, 0}, onA{0, 0, 0}, onB{0, 0, 0};
  };
  Answer ask(btCollisionObject& a, btCollisionObject& b) {
    btCollisionObjectWrapper wa(nullptr, a.getCollisionShape(), &a, a.getWorldTransform(), -1, -1);
    btCollisionObjectWrapper wb(nullptr, b.getCollisionShape(), &b, b.getWorldTransform(), -1, -1);
    btCollisionAlgorithmConstructionInfo ci(&dispatcher, 0);
    std::unique_ptr<btConvexConvexAlgorithm> algo =
        ours ? std::make_unique<CapsuleBoxAlgorithm>(nullptr, ci, &wa, &wb, &depth, 0, 3)
             : std::make_unique<btConvexConvexAlgorithm>(nullptr, ci, &wa, &wb, &depth, 0, 3);
    btManifoldResult result(&wa, &wb);
    btDispatcherInfo info;
    for (int pass = 0; pass < (ours ? 2 : 1); ++pass) {
      if (btPersistentManifold* m = result.getPersistentManifold()) m->clearManifold();
      algo->processCollision(&wa, &wb, info, &result);
    }
    Answer out;
    if (btPersistentManifold* m = result.getPersistentManifold(); m && m->getNumContacts() > 0) {
      const btManifoldPoint& p = m->getContactPoint(0);
      const bool swapped = m->getBody0() != &a;
      out.touching = true;
      out.distance = p.getDistance();
      out.normalOnB = swapped ? -p.m_normalWorldOnB : p.m_normalWorldOnB;
      out.onA = swapped ? p.getPositionWorldOnB() : p.getPositionWorldOnA();
      out.onB = swapped ? p.getPositionWorldOnA() : p.getPositionWorldOnB();
    }
    return out;
  }
};

// Over seeded random capsules near boxes, both orders of the pair: the same
// contact as Bullet's general search, to its tolerance, wherever the
// capsule's core stays outside the box's core.
TEST(CapsuleBoxContacts, MatchBulletsSearchOverRandomPoses) {
  Narrow bullet(false), ours(true);
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> u(-1, 1);
  int compared = 0;
  for (int n = 0; n < 600; ++n) {
    btBoxShape box(btVector3(0.6f + 0.5f * u(rng), 0.3f + 0.2f * u(rng), 0.8f + 0.5f * u(rng)));
    btCapsuleShape capsule(0.06f + 0.03f * u(rng), 0.3f + 0.2f * u(rng));
    btCollisionObject boxObject, capsuleObject;
    boxObject.setCollisionShape(&box);
    capsuleObject.setCollisionShape(&capsule);
    const btTransform boxPose(btQuaternion(btVector3(u(rng), 1, u(rng)).normalized(), u(rng)),
                              btVector3(u(rng), u(rng), u(rng)));
    boxObject.setWorldTransform(boxPose);
    // A point on a face, out to its edges and corners, and the capsule held
    // just off it or a little into it there.
    const btVector3 half = box.getHalfExtentsWithMargin();
    const int axis = n % 3;
    const btScalar sign = u(rng) < 0 ? -1 : 1;
    btVector3 onFace(u(rng) * half.x() * 1.1f, u(rng) * half.y() * 1.1f, u(rng) * half.z() * 1.1f);
    onFace[axis] = sign * half[axis];
    btVector3 normal(0, 0, 0);
    normal[axis] = sign;
    const btQuaternion turn(btVector3(u(rng), u(rng), u(rng) + 2).normalized(), 3 * u(rng));
    const btVector3 along = boxPose.getBasis().transpose() * (btMatrix3x3(turn) * btVector3(0, 1, 0));
    const btScalar reach = std::fabs(along.dot(normal)) * capsule.getHalfHeight() + capsule.getRadius();
    const btVector3 centre = onFace + normal * (reach + 0.025f * u(rng) + 0.005f);
    capsuleObject.setWorldTransform(btTransform(turn, boxPose(centre)));
    for (bool capsuleFirst : {true, false}) {
      btCollisionObject& a = capsuleFirst ? capsuleObject : boxObject;
      btCollisionObject& b = capsuleFirst ? boxObject : capsuleObject;
      Narrow::Answer want = bullet.ask(a, b), got = ours.ask(a, b);
      SCOPED_TRACE(::testing::Message() << "case " << n << (capsuleFirst ? " capsule first" : " box first"));
      if (!want.touching || want.distance < -0.05f) continue;  // apart, or deep: Bullet's own search
      ++compared;
      ASSERT_TRUE(got.touching);
      EXPECT_NEAR(got.distance, want.distance, 2e-3f);
      EXPECT_GT(got.normalOnB.dot(want.normalOnB), 0.98f);
      EXPECT_LT(got.onB.distance(want.onB), 5e-3f);
      EXPECT_LT(got.onA.distance(want.onA), 5e-3f);
    }
  }
  EXPECT_GT(compared, 200) << "the sweep must meet contacts";
}

// A capsule sunk into a box's core still gets a contact that pushes it out.
TEST(CapsuleBoxContacts, ADeepCapsuleStillGetsItsDepth) {
  Narrow ours(true);
  btBoxShape box(btVector3(2, 0.5f, 2));
  btCapsuleShapeX capsule(0.1f, 1);
  btCollisionObject boxObject, capsuleObject;
  boxObject.setCollisionShape(&box);
  capsuleObject.setCollisionShape(&capsule);
  capsuleObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.3f, 0)));
  Narrow::Answer got = ours.ask(capsuleObject, boxObject);
  ASSERT_TRUE(got.touching);
  EXPECT_NEAR(got.distance, -0.3f, 1e-3f);
  EXPECT_GT(got.normalOnB.y(), 0.99f) << "out through the near face";
}

using pd::testing::PhysicsTest;

// Laid on the floor or set on its end, a capsule rests on the surface: the
// contact neither sinks it nor bounces it. (A lying capsule may roll:
// nothing resists rolling.)
TEST_F(PhysicsTest, ACapsuleRestsOnTheFloorLyingOrStanding) {
  ground();
  auto capsule = [&](const char* name, Vec3 at, Quat turn) {
    GameObject* g = engine.createObject(name);
    g->transform().setPosition(at);
    g->transform().setRotation(turn);
    auto* c = g->addComponent<CapsuleCollider>();
    c->setRadius(0.1f);
    c->setHeight(0.8f);
    g->addComponent<Rigidbody>();
    return g;
  };
  GameObject* lying = capsule("lying", {-2, 0.1f, 0}, euler(0, 30, 90));
  GameObject* standing = capsule("standing", {2, 0.6f, 0}, quat::identity);
  runner.seconds(1);
  EXPECT_NEAR(lying->transform().position().y, 0.1f, 0.005f);
  EXPECT_NEAR(standing->transform().position().y, 0.4f, 0.005f);
  runner.seconds(3);
  EXPECT_NEAR(lying->transform().position().y, 0.1f, 0.005f);
  EXPECT_LT(std::fabs(body(lying)->velocity().y), 0.005f) << "no bouncing";
}

}  // namespace
