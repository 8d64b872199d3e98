/*
 * Steers a body by blending the root's velocity and turning its root joint, both from the flat aim
 * between the root and the target. The walk flags raised on the way make the step cycle move the
 * legs, and they stay up until stopBody clears them. Both combined entry points leave a limp body
 * alone.
 */
#include "core/avatar/body_steering.h"

#include "core/avatar/apr_controller.h"
#include "core/avatar/flat.h"
#include "platform/physics/configurable_joint.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace pd {

namespace {

// The flat vector from the body's root to the target; zero without a root.
Vec3 aimFrom(const APRController& body, const Vec3& target) {
  GameObject* root = body.part(body_part::Root);
  if (!root) return Vec3(0);
  Vec3 d = target - root->transform().position();
  return Vec3(d.x, 0, d.z);
}

}  // namespace

void moveBodyToward(APRController& body, const Vec3& target, const BodySteering& s) {
  if (Rigidbody* rb = body.RootRigid.get()) {
    // The goal has no vertical part, so the blend also damps rising and falling: at moveLerp 0.2 a
    // fall of -10 becomes -8.
    Vec3 goal = normalized(aimFrom(body, target)) * s.moveSpeed;
    rb->setVelocity(lerp(rb->velocity(), goal, mathf::clamp01(s.moveLerp)));
  }
  if (!body.WalkForward) {
    body.WalkForward = true;
    body.WalkBackward = false;
    body.moveAxisUsed = true;
    body.isKeyDown = true;
  }
}

void turnBodyToward(APRController& body, const Vec3& target, const BodySteering& s) {
  ConfigurableJoint* joint = body.RootJoint.get();
  Vec3 aim = aimFrom(body, target);
  // A zero aim has no direction to look along.
  if (!joint || normalized(aim) == Vec3(0)) return;
  Quat goal = inverse(lookRotation(aim));
  joint->setTargetRotation(slerp(joint->targetRotation(), goal, Time::deltaTime() * s.turnSpeed));
}

void steerBodyToward(APRController& body, const Vec3& target, const BodySteering& s) {
  if (body.isRagdolled) return;
  moveBodyToward(body, target, s);
  turnBodyToward(body, target, s);
}

void chaseWithBody(APRController& body, const Transform* root, const Vec3& target, const BodySteering& s, Vec3& aim,
                   Quat& facing) {
  if (body.isRagdolled) return;
  // Without a root the caller's previous aim stays and still decides the facing below, while the
  // body steers from its own root part.
  if (root) aim = flat(target - root->position());
  moveBodyToward(body, target, s);
  turnBodyToward(body, target, s);
  if (normalized(aim) != Vec3(0)) facing = lookRotation(aim);
}

void stopBody(APRController& body) {
  body.WalkForward = false;
  body.WalkBackward = false;
  body.moveAxisUsed = false;
  body.isKeyDown = false;
}

}  // namespace pd
