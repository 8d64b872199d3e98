// The two-phase step cycle: one leg bends forward while the other pushes
// back, the feet are pressed down, and a resting leg is pulled to its stance.
// Leg targets are edited raw (their x grows past unit length); the joints
// normalise a copy when driving.
#include "core/avatar/apr_controller.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace pd {

namespace bp = body_part;

// Closes a share of the remaining gap per call, so the joint eases in: at a 0.02 s frame and rate
// 20 the share is 0.4.
void APRController::lerpTarget(int jointIndex, const Quat& goal, float rate) {
  if (ConfigurableJoint* j = joint(jointIndex))
    j->setTargetRotation(lerp(j->targetRotation(), goal, Time::deltaTime() * rate));
}

void APRController::bendX(int jointIndex, float delta) {
  if (ConfigurableJoint* j = joint(jointIndex)) {
    Quat q = j->targetRotation();
    q.x += delta;
    j->setTargetRotation(q);
  }
}

// Scaling the impulse by frame time makes repeated calls add up to a steady downward force at any
// frame rate.
void APRController::pressFoot(int footIndex) {
  if (Rigidbody* foot = rigid(footIndex))
    foot->addForce(vec3::down * (FeetMountForce * Time::deltaTime()), ForceMode::Impulse);
}

void APRController::restLeg(bool rightLeg, float upperRate, float lowerRate) {
  if (rightLeg) {
    lerpTarget(bp::UpperRightLeg, UpperRightLegTarget_, upperRate);
    lerpTarget(bp::LowerRightLeg, LowerRightLegTarget_, lowerRate);
  } else {
    lerpTarget(bp::UpperLeftLeg, UpperLeftLegTarget_, upperRate);
    lerpTarget(bp::LowerLeftLeg, LowerLeftLegTarget_, lowerRate);
  }
}

void APRController::stepLeg(bool rightLeg) {
  float& timer = rightLeg ? Step_R_timer : Step_L_timer;
  int upper = rightLeg ? bp::UpperRightLeg : bp::UpperLeftLeg;
  int lower = rightLeg ? bp::LowerRightLeg : bp::LowerLeftLeg;
  int otherUpper = rightLeg ? bp::UpperLeftLeg : bp::UpperRightLeg;
  timer += Time::deltaTime();
  pressFoot(rightLeg ? bp::RightFoot : bp::LeftFoot);
  if (WalkForward) {
    bendX(upper, moveX * StepHeight);
    bendX(lower, -2.0f * moveX * StepHeight);
    bendX(otherUpper, -0.5f * moveY * StepHeight);
  } else if (WalkBackward) {
    bendX(upper, StepHeight * -0.0f);
    bendX(lower, 2.0f * (-0.07f * StepHeight));
    bendX(otherUpper, 0.5f * 0.02f * StepHeight);
  }
  if (timer > StepDuration) {
    timer = 0;
    bool& own = rightLeg ? StepRight : StepLeft;
    bool& other = rightLeg ? StepLeft : StepRight;
    own = false;
    // Hands the cycle to the other leg only while still walking; otherwise both step flags end up
    // down and both legs rest.
    if (WalkForward || WalkBackward) other = true;
  }
}

void APRController::Walking() {
  if (inAir) {
    lerpTarget(bp::UpperRightLeg, UpperRightLegAirTarget_, 7);
    lerpTarget(bp::UpperLeftLeg, UpperLeftLegAirTarget_, 7);
    lerpTarget(bp::LowerRightLeg, LowerRightLegAirTarget_, 17);
    lerpTarget(bp::LowerLeftLeg, LowerLeftLegAirTarget_, 17);
    return;
  }
  // Off the ground but not flagged as in the air, both legs get an extra pull to their stance
  // before the normal cycle runs.
  if (!isGrounded) {
    restLeg(true, 20, 17);
    restLeg(false, 20, 18);
  }
  GameObject* rf = part(bp::RightFoot);
  GameObject* lf = part(bp::LeftFoot);
  if (rf && lf) {
    float rz = rf->transform().position().z, lz = lf->transform().position().z;
    // Behind is judged on world z and flips unless walking forward: with rz 1 and lz 2 the right
    // foot is behind. Equal values start neither leg.
    bool rightBehind = WalkForward ? rz < lz : rz > lz;
    bool leftBehind = WalkForward ? rz > lz : rz < lz;
    if (WalkForward || WalkBackward) {
      // This only picks the opening leg. Both alerts go up together, which blocks this test and
      // the next, and from then on stepLeg alternates the legs.
      if (rightBehind && !StepLeft && !Alert_Leg_Right) StepRight = Alert_Leg_Right = Alert_Leg_Left = true;
      if (leftBehind && !StepRight && !Alert_Leg_Left) StepLeft = Alert_Leg_Left = Alert_Leg_Right = true;
    }
  }
  if (StepRight) {
    stepLeg(true);
  } else {
    restLeg(true, 8, 17);
    pressFoot(bp::RightFoot);
    pressFoot(bp::LeftFoot);
  }
  // Tested after the right leg has run, so a left step handed over by stepLeg(true) begins in the
  // same call.
  if (!StepLeft) {
    restLeg(false, 7, 18);
    pressFoot(bp::RightFoot);
    pressFoot(bp::LeftFoot);
  } else {
    stepLeg(false);
  }
}

}  // namespace pd
