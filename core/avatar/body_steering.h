#pragma once
// How a computer opponent drives a party body: each frame it pulls the root's
// velocity toward its aim, keeps the walk flags up so the legs step, and
// turns the root joint toward the aim. The body runs no input of its own
// (`isBot`).
#include "platform/math/vec.h"

namespace pd {

class APRController;
class Transform;

struct BodySteering {
  float moveSpeed = 5;
  float moveLerp = 0.2f;  // share of the velocity gap closed per frame, 0..1
  float turnSpeed = 6;
};

// Velocity toward unit(flat aim) x moveSpeed, and the walk flags.
void moveBodyToward(APRController& body, const Vec3& target, const BodySteering& s);
// Root joint target toward the aim's look rotation by frame time x turnSpeed;
// an aim on top of the root keeps the current heading.
void turnBodyToward(APRController& body, const Vec3& target, const BodySteering& s);
// Both, unless the body is limp.
void steerBodyToward(APRController& body, const Vec3& target, const BodySteering& s);
// A chaser's frame, unless the body is limp: `aim` becomes the flat way from
// `root` (when there is one) to the target, the body is steered there, and
// `facing` turns to look along the aim.
void chaseWithBody(APRController& body, const Transform* root, const Vec3& target, const BodySteering& s, Vec3& aim,
                   Quat& facing);
// Clears the walk flags so the step cycle comes to rest.
void stopBody(APRController& body);

}  // namespace pd
