// One-off moves of the body: the dash, the runner's jump and obstacle bump,
// the drink-automat slow-down and the hammer spin.
#include "core/avatar/apr_controller.h"
#include "core/avatar/flat.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"

namespace pd {

// Throws the root forward and upward. Both velocities are zeroed before the impulse, so the dash
// does not depend on how fast the body was moving or spinning.
void APRController::BotDash() {
  if (dashPart) dashPart->play();
  GameObject* root = part(body_part::Root);
  Rigidbody* rb = RootRigid.get();
  if (!root || !rb) return;
  Vec3 dir = flat(root->transform().forward()) + 0.5f * vec3::up;
  if (dashSound) dashSound->play();
  rb->setVelocity(Vec3(0));
  rb->setAngularVelocity(Vec3(0));
  // For a level forward of length 1, the direction before scaling is 1 ahead and 0.5 up. At
  // jumpForce 18 that gives about 16.1 ahead and 8.05 up.
  rb->addForce(normalized(dir) * jumpForce, ForceMode::Impulse);
}

void APRController::runnerJumpCheck() {
  if (!isRunner || !isGrounded || !useControls) return;
  if (Input::getKeyDown(jumpKeycode) || jumpcodeBtn) playerJump();
}

void APRController::playerJump() {
  // The count is cut to the list's size, and zero clips skips the sound without stopping the jump.
  int clips = std::min(jumpClipCounts, static_cast<int>(jumpClips.size()));
  if (jumpSound && clips > 0) {
    jumpSound->clip = jumpClips[engine().random().rangeInt(0, clips)];
    jumpSound->play();
  }
  int n = std::min(rbCount, static_cast<int>(RunnerRbs.size()));
  for (int i = 0; i < n; ++i) {
    if (Rigidbody* rb = RunnerRbs[i].get()) {
      Vec3 v = rb->velocity();
      // Removing vertical speed keeps an earlier fall or rise from altering the jump: (5, -3, 0)
      // becomes (4, 0, 0).
      v.y = 0;
      rb->setVelocity(v * 0.8f);
    }
  }
  // VelocityChange ignores mass, so the force value is the speed added.
  if (RootRigid) RootRigid->addForce(vec3::up * runnerJumpForce, ForceMode::VelocityChange);
  // A bot gets its forward push 0.1 s after take-off. The name must match the one in
  // registerMethods.
  if (isBot) invoke("botJumpForward", 0.1f);
}

void APRController::botJumpForward() {
  GameObject* root = part(body_part::Root);
  if (root && RootRigid)
    RootRigid->addForce(root->transform().forward() * jumpForwardForce, ForceMode::VelocityChange);
}

void APRController::bumpTorq(const Vec3& contactPoint, const Vec3& contactNormal) {
  // One contact can report repeatedly; only the first within 0.2 s counts.
  if (inBumped) return;
  if (bumpParticle) {
    bumpParticle->transform().setPosition(contactPoint);
    bumpParticle->play();
  }
  if (bumpSound) bumpSound->play();
  // Flattened so that the push stays level. A normal pointing straight up leaves no direction and
  // therefore no push.
  Vec3 push = normalized(flat(contactNormal));
  int n = std::min(rbCount, static_cast<int>(RunnerRbs.size()));
  for (int i = 0; i < n; ++i) {
    if (Rigidbody* rb = RunnerRbs[i].get()) {
      // Halved first, so the push is added in full on top of the remaining speed.
      rb->setVelocity(rb->velocity() * 0.5f);
      rb->addForce(-push * bumpDirectForce, ForceMode::VelocityChange);
    }
  }
  // A root that is also listed in RunnerRbs receives this in addition to the push above.
  if (RootRigid) RootRigid->addForce(-push * bumpTorqForce, ForceMode::VelocityChange);
  inBumped = true;
  invoke("endBump", 0.2f);
}

// Cuts each runner body to 30% of its level speed and drops the vertical part: (10, 2, 0) becomes
// (3, 0, 0).
void APRController::automatEnterVel() {
  int n = std::min(rbCount, static_cast<int>(RunnerRbs.size()));
  for (int i = 0; i < n; ++i) {
    if (Rigidbody* rb = RunnerRbs[i].get()) {
      Vec3 v = rb->velocity();
      v.y = 0;
      rb->setVelocity(v * 0.3f);
    }
  }
}

// Locks tilt about x and z, leaving the root free to turn only about y. awake calls this for every
// avatar, hence the role check.
void APRController::waitHammer() {
  if (!isHammer) return;
  if (ConfigurableJoint* root = joint(body_part::Root)) {
    root->setAngularXMotion(JointMotion::Locked);
    root->setAngularZMotion(JointMotion::Locked);
  }
}

void APRController::startHammer() {
  useStepPrediction = true;
  useControls = true;
  if (ConfigurableJoint* root = joint(body_part::Root)) {
    // The damper-only drive pulls the root toward the target angular velocity set below, which
    // keeps the spin going.
    root->setAngularXDrive(hammerDrive_);
    root->setAngularYZDrive(hammerDrive_);
    root->setTargetAngularVelocity(targetAngulatVelocity);
  }
}

void APRController::stopHammer() {
  useControls = false;
  useStepPrediction = false;
  if (ConfigurableJoint* root = joint(body_part::Root)) {
    // The same drive with a target of zero now brakes the spin.
    root->setAngularXDrive(hammerDrive_);
    root->setAngularYZDrive(hammerDrive_);
    root->setTargetAngularVelocity(Vec3(0));
    // Undoes the lock from waitHammer, so the body can tip over.
    if (isHammer) {
      root->setAngularXMotion(JointMotion::Free);
      root->setAngularZMotion(JointMotion::Free);
    }
  }
  if (isHammer) {
    // Relies on the four arm parts having consecutive indices.
    for (int i = body_part::UpperRightArm; i <= body_part::LowerLeftArm; ++i)
      if (ConfigurableJoint* arm = joint(i)) arm->setAngularXMotion(JointMotion::Free);
  }
  // With useControls off, inputStep no longer runs, so the walk flags would otherwise stay set.
  WalkForward = WalkBackward = false;
}

}  // namespace pd
