// The capsule's balance: the torque it picks for a tilt, standing idle,
// righting itself after a small push and staying down after a big one.
#include <cmath>

#include "tests/core/shooter/shooter_fixture.h"

namespace pd::test {

TEST(TorqueChoice, ByTiltAndSpin) {
  torqController c;
  c.minRot = 5;
  c.maxRot = 30;
  c.torqForce = 1;
  c.maxTorqForce = 2;
  c.heavyTorqForce = 3;
  struct Case {
    float tilt, spin, expected;
  };
  const Case cases[] = {
      {5, 0, 0},      {-5, 0, 0},    // the dead band's edge is still inside it
      {6, 0, -1},     {-6, 0, 1},    // normal, always against the tilt
      {30, 0, -1},    {31, 0.29f, -3}, {-31, 0.29f, 3},  // nearly still beyond the limit: heavy
      {31, 0.3f, -2}, {-40, 2, 2},                      // moving beyond the limit: strong
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "tilt " << k.tilt << ", spin " << k.spin);
    EXPECT_EQ(c.correctionFor(k.tilt, k.spin), k.expected);
  }
}

TEST_F(Roof, StandsUprightWhenIdle) {
  for (int side : {1, 2}) {
    SCOPED_TRACE(side);
    HeadlessRunner fresh;
    buildRoof(fresh.engine());
    AvatarOptions o;
    o.side = side;
    Shooter s = spawnShooter(fresh.engine(), o);
    // A slight lean to start from.
    s.object->transform().setRotation(s.object->transform().rotation() * angleAxis(4, vec3::right));
    float worst = 0;
    for (int i = 0; i < 300; ++i) {
      fresh.frames(1);
      worst = std::max(worst, std::abs(s.tilt()));
    }
    EXPECT_LT(worst, 10);
    EXPECT_NEAR(s.object->transform().position().x, 0, 0.3f);
    EXPECT_NEAR(s.balance->currrentRot, 0, 10);
  }
}

// Spin about the game-plane normal; side 1's local x is world -z. Weighted
// low, the capsule comes back up even from a knock that tips it far over.
TEST_F(Roof, RightsItselfAfterASmallPushAndAfterABigOne) {
  struct Case {
    float spin;       // rad/s about world z
    float leastPeak;  // degrees the knock tips it at least
  };
  for (Case c : {Case{3, 12}, Case{-3, 12}, Case{10, 40}, Case{-10, 40}}) {
    SCOPED_TRACE(c.spin);
    HeadlessRunner fresh;
    buildRoof(fresh.engine());
    Shooter s = spawnShooter(fresh.engine());
    fresh.seconds(0.5f);
    s.rb->setAngularVelocity(Vec3(0, 0, c.spin));
    float peak = 0;
    for (int i = 0; i < 240; ++i) {
      fresh.frames(1);
      peak = std::max(peak, std::abs(s.tilt()));
    }
    EXPECT_GT(peak, c.leastPeak);
    EXPECT_LT(std::abs(s.tilt()), 8);
  }
}

TEST_F(Roof, InTheAirNoJumpAndExtraFall) {
  Shooter s = spawnShooter(run.engine());
  run.seconds(0.3f);
  EXPECT_TRUE(s.balance->canJump);
  s.lift(20);
  run.seconds(0.5f);
  EXPECT_FALSE(s.balance->canJump);
  // Plain gravity would give 4.9 m/s after half a second.
  EXPECT_LT(s.rb->velocity().y, -10);
}

}  // namespace pd::test
