// Rules of the body that a scenario shows best: the air gravity threshold and
// the bomber body without arms.
#include "platform/time/time.h"
#include "tests/core/avatar/avatar_fixture.h"

namespace pd::test {

namespace bp = body_part;

// Runs before the avatar each frame: measures the whole body's momentum
// change over the last step, then sets every part falling at `fall`.
class FallProbe : public ComponentOf<FallProbe> {
 public:
  APRController* body = nullptr;
  float fall = -1;
  float measuredExtra = 0;  // extra downward acceleration on the root, m/s^2
  bool armed = false;

  void update() override {
    if (!body || !body->RootRigid) return;
    float mass = 0, momentum = 0;
    for (int i = 0; i < bp::Count; ++i) {
      mass += body->rigid(i)->mass();
      momentum += body->rigid(i)->mass() * body->rigid(i)->velocity().y;
    }
    if (armed) {
      float dt = Time::fixedDeltaTime();
      float extra = ((momentum - mass * fall) / dt - mass * -9.81f) / body->RootRigid->mass();
      measuredExtra = -extra;
    }
    for (int i = 0; i < bp::Count; ++i) body->rigid(i)->setVelocity(Vec3(0, fall, 0));
    armed = true;
  }
};

TEST(AirGravity, ExtraFallDependsOnTheRootSpeedWithNoneAtExactlyMinusOne) {
  struct Case {
    float fall, expected;
  };
  for (Case c : {Case{-1.0f, 0.0f}, Case{-1.5f, 25.0f}, Case{-0.5f, 10.0f}, Case{2.0f, 10.0f}}) {
    SCOPED_TRACE(testing::Message() << "root falling at " << c.fall);
    HeadlessRunner run(0.02f);  // one physics step per frame
    auto* probe = run.engine().createObject("probe")->addComponent<FallProbe>();
    AvatarOptions o;
    o.position = Vec3(0, 50, 0);  // no floor within reach of the ground ray
    GameObject* avatar = buildPartyAvatar(run.engine(), o);
    probe->body = avatar->getComponent<APRController>();
    probe->body->GravityLow = 10;
    probe->body->GravityHigh = 25;
    probe->fall = c.fall;
    run.frames(5);
    ASSERT_TRUE(probe->body->inAir);
    EXPECT_NEAR(probe->measuredExtra, c.expected, 0.5f);
  }
}

using BomberBody = AvatarField;

TEST_F(BomberBody, CentreOfMassLeavesOutTheArmsAndPoseResetOnlyTheBody) {
  AvatarOptions o;
  o.game = 6;
  Avatar a = spawn(o);
  ASSERT_TRUE(a.body->isBomber);
  run.seconds(1);
  auto mean = [&](bool withArms) {
    Vec3 sum(0);
    float m = 0;
    for (int i = 0; i < bp::Count; ++i) {
      if (!withArms && bp::isArm(i)) continue;
      sum += a.body->rigid(i)->mass() * a.at(i);
      m += a.body->rigid(i)->mass();
    }
    return sum / m;
  };
  EXPECT_LT(glm::length(a.body->COMP->position() - mean(false)), 1e-4f);
  EXPECT_GT(glm::length(mean(true) - mean(false)), 0.01f);

  const Quat bent = normalize(Quat(0.9f, 0.3f, 0, 0));
  a.joint(bp::Body).setTargetRotation(bent);
  a.joint(bp::UpperRightArm).setTargetRotation(bent);
  a.body->useControls = true;
  a.body->ResetPose = true;
  run.frames(2);
  EXPECT_FALSE(a.body->ResetPose);
  EXPECT_EQ(a.joint(bp::Body).targetRotation(), quat::identity);
  EXPECT_EQ(a.joint(bp::UpperRightArm).targetRotation(), bent);
}

}  // namespace pd::test
