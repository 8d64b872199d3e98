#pragma once
// Rigid-body shorthands: the body is moved kinematically (its next physics
// step carries it to each new point), so contacts along the way still
// register. The target is the body.
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween_to.h"

namespace pd::tween {

// Hops `numJumps` times (fewer than 1 counts as 1) of height `power` on the
// way to `end` (world position).
TweenHandle jump(Rigidbody& body, const Vec3& end, float power, int numJumps, float duration);

}  // namespace pd::tween
