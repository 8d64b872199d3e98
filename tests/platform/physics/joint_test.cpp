/*
 * Drives joints under gravity and checks where the bodies settle, how fast they turn and when a
 * joint gives way. The fixtures build a hanging limb, a jointed figure on the ground and a wheel
 * held in the air; each test then changes drives, motors, limits or break forces on the live joint
 * and lets simulated seconds pass before it measures. Tolerances allow for the sag a spring needs
 * to carry a load.
 */
#include <gtest/gtest.h>

#include "platform/physics/configurable_joint.h"
#include "platform/physics/hinge_joint.h"
#include "tests/platform/physics/physics_fixture.h"
#include "tests/platform/physics/rig_builder.h"

using namespace pd;
using pd::testing::PhysicsTest;
using pd::testing::TestRig;

namespace {

struct LimbTest : PhysicsTest {
  GameObject* upper = nullptr;
  GameObject* lower = nullptr;
  ConfigurableJoint* joint = nullptr;
  // A held upper part and a 3 kg, 0.6 m lower part hanging from it.
  void build(float spring, const Quat& target) {
    upper = box("upper", {0, 3, 0}, 1, true);
    lower = engine.createObject("lower");
    lower->transform().setPosition({0, 2.2f, 0});
    auto* cap = lower->addComponent<CapsuleCollider>();
    cap->setRadius(0.06f);
    cap->setHeight(0.6f);
    lower->addComponent<Rigidbody>()->setMass(3);
    joint = lower->addComponent<ConfigurableJoint>();
    joint->setConnectedBody(body(upper));
    joint->setAnchor({0, 0.3f, 0});
    joint->setXMotion(JointMotion::Locked);
    joint->setYMotion(JointMotion::Locked);
    joint->setZMotion(JointMotion::Locked);
    joint->setAngularXDrive({spring, 0, mathf::Infinity});
    joint->setAngularYZDrive({spring, 0, mathf::Infinity});
    joint->setTargetRotation(target);
  }
  // The joint's target is the inverse of the pose it produces: a target of -90 degrees about x
  // holds the limb at +90. Comparing with the target itself would be 180 degrees off there.
  float errorDegrees(const Quat& target) const { return angle(lower->transform().rotation(), inverse(target)); }
};

TEST_F(LimbTest, ADrivenLimbReachesItsTargetAndAWeakSpringSags) {
  // Raised to horizontal: gravity pulls hardest against the drive there.
  Quat target = angleAxis(-90, vec3::right);
  // Held level, 3 kg acting 0.3 m from the anchor gives a torque of about 8.8 N m. Taking the
  // spring as N m per radian, 500 sags by about 1 degree, while the later 25 settles near 19,
  // inside the 10 to 60 checked below.
  build(500, target);
  runner.seconds(2);
  EXPECT_LT(errorDegrees(target), 2.0f);
  EXPECT_NEAR(distance(lower->transform().transformPoint({0, 0.3f, 0}), {0, 2.5f, 0}), 0, 0.01f)
      << "the anchors stay together";
  EXPECT_LT(magnitude(body(lower)->angularVelocity()), 0.05f) << "settled";

  joint->setAngularXDrive({25, 0, mathf::Infinity});
  joint->setAngularYZDrive({25, 0, mathf::Infinity});
  runner.seconds(3);
  EXPECT_GT(errorDegrees(target), 10.0f);
  EXPECT_LT(errorDegrees(target), 60.0f) << "a spring still holds it part way";
}

TEST_F(LimbTest, TargetRotationIsStoredRawAndOnlyItsDirectionDrives) {
  // Normalised this is about (0.762, 0.648, 0, 0), a turn of roughly 81 degrees about x.
  Quat raw(1, 0.85f, 0, 0);  // w = 1, x = 0.85: not unit
  build(500, raw);
  EXPECT_EQ(joint->targetRotation(), raw) << "kept bit for bit";
  runner.seconds(2);
  EXPECT_LT(errorDegrees(normalize(raw)), 2.0f);
}

struct RigTest : PhysicsTest {
  TestRig rig;
  float standingHead = 0;
  void SetUp() override {
    ground();
    rig = pd::testing::buildRig(engine, {0, 0, 0});
    steps(1);
    // The reference height for headShare(), taken after one step while the figure still stands, so
    // a share of 1 means full height.
    standingHead = rig.head()->transform().position().y;
  }
  float headShare() const { return rig.head()->transform().position().y / standingHead; }
  bool upright() const { return rig.parts[TestRig::Body]->transform().up().y > 0.9f; }
};

TEST_F(RigTest, StandsQuietlyGoesLimpAndStandsAgain) {
  runner.seconds(15);
  // The extremes are kept over 250 steps, the last 5 of the 20 s, so a single brief twitch or dip
  // is enough to fail.
  float spin = 0, lowest = 1;
  for (int i = 0; i < 250; ++i) {
    steps(1);
    spin = std::max(spin, rig.maxPartSpin());
    lowest = std::min(lowest, headShare());
  }
  EXPECT_GT(lowest, 0.95f) << "upright for 20 s";
  EXPECT_LT(spin, 0.3f) << "no jitter";
  EXPECT_TRUE(upright());

  rig.setDrives(25, 25);
  EXPECT_TRUE(runner.until([&] { return headShare() < 0.5f; }, 3)) << "limp";
  runner.seconds(2);

  rig.setDrives(5000, 500);
  EXPECT_TRUE(runner.until([&] { return headShare() > 0.8f; }, 1)) << "up within 1 s";
  runner.seconds(4);
  EXPECT_TRUE(upright());
  EXPECT_GT(headShare(), 0.9f);
  EXPECT_LT(rig.maxPartSpin(), 1.0f) << "quiet again";
}

struct WheelTest : PhysicsTest {
  GameObject* wheel = nullptr;
  HingeJoint* hinge = nullptr;
  void SetUp() override {
    wheel = engine.createObject("wheel");
    wheel->transform().setPosition({0, 3, 0});
    wheel->addComponent<BoxCollider>()->setSize({0.2f, 1, 1});
    wheel->addComponent<Rigidbody>()->setMass(2);
    hinge = wheel->addComponent<HingeJoint>();
    hinge->setAxis(vec3::right);
  }
};

TEST_F(WheelTest, HingeMotorReachesItsTargetVelocityAndSpringPullsToItsTarget) {
  // The motor's speed is in degrees per second, while the body reports radians: 90 becomes about
  // 1.571. No connected body is set, so the hinge holds the wheel to a fixed point in the world.
  hinge->setMotor({90, 50, false});
  hinge->setUseMotor(true);
  runner.seconds(1);
  EXPECT_NEAR(hinge->velocity(), 90, 2);
  EXPECT_NEAR(body(wheel)->angularVelocity().x, 90 * mathf::Deg2Rad, 0.04f);
  EXPECT_NEAR(magnitude(wheel->transform().position() - Vec3(0, 3, 0)), 0, 0.01f) << "held at the anchor";

  hinge->setUseMotor(false);
  hinge->setSpring({40, 4, 30});
  hinge->setUseSpring(true);
  runner.seconds(4);
  EXPECT_NEAR(hinge->angle(), 30, 2);
}

TEST_F(WheelTest, HingeLimitsStopTheMotor) {
  hinge->setMotor({180, 50, false});
  hinge->setUseMotor(true);
  // Unchecked, 180 degrees per second would turn the wheel a full 360 in the 2 s; it must stop at
  // the upper limit instead.
  hinge->setLimits({-10, 45});
  hinge->setUseLimits(true);
  runner.seconds(2);
  EXPECT_NEAR(hinge->angle(), 45, 2);
}

// Hears the break on the joint's object.
struct BreakLog final : ComponentOf<BreakLog> {
  int breaks = 0;
  void onJointBreak(float) override { ++breaks; }
};

TEST_F(PhysicsTest, JointsBreakAtZeroAtOnceAndOtherwiseOverTheirLimit) {
  struct Case {
    float mass, breakForce;
    bool breaks;
  };
  // The joint carries the box's weight: 20 kg is about 196 N and exceeds 100, while 5 kg is about
  // 49 N and holds.
  for (Case c : {Case{1, 0, true}, Case{20, 100, true}, Case{5, 100, false}}) {
    GameObject* g = box("held", {0, 5, 0}, c.mass);
    auto* log = g->addComponent<BreakLog>();
    // The joint may be destroyed during the steps, and a Ref can still be tested afterwards where
    // a plain pointer would dangle.
    Ref<FixedJoint> joint = g->addComponent<FixedJoint>();
    joint->setBreakForce(c.breakForce);
    steps(1);
    if (c.breakForce == 0) {
      EXPECT_EQ(log->breaks, 1) << "broken at the first step";
    }
    runner.seconds(1);
    EXPECT_EQ(log->breaks, c.breaks ? 1 : 0) << "mass " << c.mass;
    EXPECT_EQ(static_cast<bool>(joint), !c.breaks) << "a broken joint is destroyed";
    EXPECT_EQ(g->transform().position().y < 4, c.breaks) << "the held body drops";
    // The next case puts its box in the same place, so this one must be gone first; the step lets
    // the destruction happen.
    engine.destroy(g);
    steps(1);
  }
}

TEST_F(PhysicsTest, DestroyingAJointReleasesItsBodyAtTheEndOfTheFrame) {
  GameObject* g = box("held", {0, 5, 0});
  auto* joint = g->addComponent<FixedJoint>();
  runner.seconds(0.5f);
  EXPECT_NEAR(g->transform().position().y, 5, 0.01f);
  engine.destroy(joint);
  runner.seconds(0.5f);
  EXPECT_LT(g->transform().position().y, 4.5f);
}

}  // namespace
