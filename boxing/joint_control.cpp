/*
 * Reads the keys each frame to lean, jump and punch, and turns the arms in the physics step.
 * update() leaves the punch state and the chosen arm for fixedUpdate(), which picks the joint
 * targets from them. Leaning and jumping need ground contact; punching does not. groundOn() and
 * groundOff() switch the hinge spring and the body's drag.
 */
#include "boxing/joint_control.h"

#include "boxing/ground_check.h"
#include "boxing/joint_targets.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"

namespace pd {

void jointControlBoxing::start() {
  jMotor.force = motorForce;
  jMotor.freeSpin = true;
  if (joint) joint->setMotor(jMotor);
}

void jointControlBoxing::motorTo(float v) {
  jMotor.targetVelocity = v;
  if (joint) joint->setMotor(jMotor);
}

void jointControlBoxing::update() {
  const bool grounded = groundcheck && groundcheck->isGrounded;
  const bool forward = Input::getKey(forwardAim), backward = Input::getKey(backwardAim);
  Rigidbody* body = ragdollRigid.get();
  if (!body || !ragdoll) return;
  if (forward && grounded) {
    motorTo(aimVel);
    body->addTorque(ragdoll->right() * torqForce);
  }
  if (backward && grounded) {
    motorTo(-aimVel);
    body->addTorque(ragdoll->right() * -torqForce);
  }
  // A lean key still held off the ground leaves the motor at its last speed; only both keys up
  // stops it.
  if (!forward && !backward) motorTo(0);
  if (Input::getKeyDown(jumpKeycode) && grounded) {
    body->addForce(ragdoll->up() * jumpForce, ForceMode::VelocityChange);
    body->setAngularVelocity(Vec3(0));
  }
  if (Input::getKeyDown(punchKeycode)) {
    // The upper bound is exclusive, so this draws 1 for the left arm or 2 for the right.
    randomArmint = rnd().rangeInt(1, 3);
    body->addForceAtPosition(ragdoll->forward() * punchForce, ragdoll->up(), ForceMode::VelocityChange);
  }
  inPunch = Input::getKey(punchKeycode);
}

void jointControlBoxing::fixedUpdate() {
  if (!inPunch) {
    aimJoint(leftJoint1, baseLeft1);
    aimJoint(rightJoint1, baseLeft1);
    aimJoint(leftJoint2, baseLeft2);
    aimJoint(rightJoint2, baseLeft2);
  } else if (randomArmint == 1) {
    aimJoint(leftJoint1, targetLeft1);
    aimJoint(leftJoint2, targetLeft2);
  } else if (randomArmint == 2) {
    aimJoint(rightJoint1, targetRight1);
    aimJoint(rightJoint2, targetRight2);
  }
}

void jointControlBoxing::groundOn() {
  if (joint) joint->setUseSpring(true);
  if (ragdollRigid) ragdollRigid->setAngularDrag(resetDrag);
}

// The hinge goes slack and the spin is cleared once; groundOn() brings back the spring and the
// resting drag.
void jointControlBoxing::groundOff() {
  if (joint) joint->setUseSpring(false);
  if (ragdollRigid) {
    ragdollRigid->setAngularVelocity(Vec3(0));
    ragdollRigid->setAngularDrag(airDrag);
  }
}

}  // namespace pd
