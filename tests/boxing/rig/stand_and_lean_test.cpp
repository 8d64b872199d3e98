// A boxer standing, pushed, and leaning by its keys and its hold buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/input/input_system.h"
#include "platform/physics/hinge_joint.h"
#include "tests/boxing/boxing_field.h"

using namespace pd;
using pd::test::pitchOf;

namespace {

// Measures a boxer's balance through its pitch and position: two boxers left alone, one pushed
// three times, and one leaning under each control in the table at the end. Pitch is positive
// towards the boxer's own front on either side, while positions are in world axes, so comparing
// head movement needs an extra sign for the facing. The Leaning fixture hides whether a case uses
// a key or a hold button, which lets a single test body serve them all.
class Standing : public pd::test::BoxingField {};

}  // namespace

TEST_F(Standing, BothSidesStandStillForTwentySeconds) {
  playerControllerBoxing* p1 = spawnStarted(1, -1.6f);
  playerControllerBoxing* p2 = spawnStarted(2, 1.6f);
  const float head1 = p1->headRigid->position().y;
  float worst = 0, drift = 0;
  // The extremes are gathered on every one of the 1200 frames, so a sway or slide that corrects
  // itself before the end still counts.
  for (int i = 0; i < 20 * 60; ++i) {
    run.frames(1);
    for (playerControllerBoxing* p : {p1, p2}) worst = std::max(worst, std::abs(pitchOf(*p)));
    // Drift is the distance from each boxer's own starting x, -1.6 and 1.6: at x = -1.58 player 1
    // has drifted 0.02.
    drift = std::max({drift, std::abs(p1->mainRigid->position().x + 1.6f), std::abs(p2->mainRigid->position().x - 1.6f)});
  }
  EXPECT_LT(worst, 3) << "degrees off upright";
  EXPECT_LT(drift, 0.03f) << "m slid";
  // Catches a boxer that sinks while staying upright, which the pitch limit alone would let
  // through.
  EXPECT_NEAR(p1->headRigid->position().y, head1, 0.02f);
  EXPECT_TRUE(p1->groundcheck->isGrounded);
}

TEST_F(Standing, APushedBoxerComesBackUpright) {
  struct Push {
    const char* name;
    bool head;    // else the main body
    Vec3 change;  // m/s, in the boxer's frame (+z forward)
  } pushes[] = {{"body back", false, {0, 0, -4}}, {"body forward", false, {0, 0, 4}}, {"head back", true, {0, 0, -8}}};
  playerControllerBoxing* p = spawnStarted();
  for (const Push& push : pushes) {
    SCOPED_TRACE(push.name);
    Rigidbody* pushed = push.head ? p->headRigid.get() : p->ragdollRigid.get();
    // The rotation turns the push from the boxer's frame into world axes. A velocity change
    // ignores mass, so the same units work for the head and the heavier or lighter main body.
    pushed->addForce(p->transform().rotation() * push.change, ForceMode::VelocityChange);
    float tipped = 0;
    // The peak tilt over the first second must pass 8 degrees; otherwise a push with no effect
    // would pass as a perfect recovery. The three seconds after it also ready the same boxer for
    // the next push.
    for (int i = 0; i < 60; ++i) {
      run.frames(1);
      tipped = std::max(tipped, std::abs(pitchOf(*p)));
    }
    EXPECT_GT(tipped, 8) << "the push tips it";
    run.seconds(3);
    EXPECT_LT(std::abs(pitchOf(*p)), 5);
    EXPECT_GT(p->headRigid->position().y, 1.6f);
  }
}

namespace {

// One way of leaning. The name becomes part of the test's name, so it has to be unique and made of
// characters that GoogleTest accepts there.
struct Lean {
  std::string name;
  int side;
  KeyCode key;          // None: the hold button
  bool forward;
};

class Leaning : public pd::test::BoxingField, public ::testing::WithParamInterface<Lean> {
 protected:
  void press(playerControllerBoxing& p, bool on) {
    const Lean& l = GetParam();
    if (l.key != KeyCode::None) {
      on ? input::press(l.key) : input::release(l.key);
    } else if (l.forward) {
      on ? p.ForwardAimButtonTRUE() : p.ForwardAimButtonFALSE();
    } else {
      on ? p.backwardAimButtonTRUE() : p.backwardAimButtonFALSE();
    }
  }
};

}  // namespace

// Leaning tips the main body its way and sets the motor; letting go leaves
// the motor turning at its last target.
TEST_P(Leaning, TipsTheBoxerItsWayAndTheReleaseLeavesTheMotor) {
  const Lean& l = GetParam();
  playerControllerBoxing* p = spawnStarted(l.side, l.side == 1 ? -1.6f : 1.6f);
  // Multiplying by this sign lets one limit serve both directions: a backward pitch of -30 becomes
  // 30 and passes the 25.
  const float towards = l.forward ? 1.0f : -1.0f;
  const Vec3 headFrom = p->headRigid->position();
  press(*p, true);
  run.seconds(0.6f);
  EXPECT_GT(towards * pitchOf(*p), 25) << "degrees its way";
  EXPECT_FLOAT_EQ(p->joint->motor().targetVelocity, towards * p->aimVel);
  // The head goes the way the boxer faces (side 1 +x, side 2 -x) when leaning forward.
  const float facing = l.side == 1 ? 1.0f : -1.0f;
  // Side 2 leaning forward moves its head towards -x, so a shift of -0.4 gives 1 * -1 * -0.4 = 0.4
  // and passes. Side 1 leaning back gives -1 * 1 * -0.4, the same 0.4.
  EXPECT_GT(towards * facing * (p->headRigid->position().x - headFrom.x), 0.3f);
  press(*p, false);
  run.seconds(1.5f);
  EXPECT_FLOAT_EQ(p->joint->motor().targetVelocity, towards * p->aimVel);
  EXPECT_LT(std::abs(pitchOf(*p)), 15) << "it stands up again, a little bent";
}

// Side 2 faces -x, so its forward key is the left arrow, the mirror of side 1's D. The last
// argument names each case after its own entry instead of a bare index.
INSTANTIATE_TEST_SUITE_P(KeysAndButtons, Leaning,
                         ::testing::Values(Lean{"Player1ForwardKey", 1, KeyCode::D, true},
                                           Lean{"Player1BackKey", 1, KeyCode::A, false},
                                           Lean{"Player1ForwardButton", 1, KeyCode::None, true},
                                           Lean{"Player1BackButton", 1, KeyCode::None, false},
                                           Lean{"Player2ForwardKey", 2, KeyCode::LeftArrow, true},
                                           Lean{"Player2BackKey", 2, KeyCode::RightArrow, false},
                                           Lean{"Player2ForwardButton", 2, KeyCode::None, true}),
                         [](const ::testing::TestParamInfo<Lean>& i) { return i.param.name; });
