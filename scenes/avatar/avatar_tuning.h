#pragma once
// Tuning of the party body, found by running the body headless at 50 steps
// per second: it stands still when idle, walks at its move speed, turns to
// its move direction, and stands again after going limp.
#include "platform/math/vec.h"

namespace pd::avatar_tuning {

// Contact passes per step; the solver ends them together with the joint
// passes, so a standing body stays put (well under 1 mm/s of creep).
inline constexpr int contactIterations = 10;
inline constexpr float rootDrive = 5000;  // root upright, against the world
inline constexpr float limbDrive = 500;   // every limb's pose
// Per physics step of a step phase: the stepping thigh's bend and the other
// thigh's push back (raw target x, times the step height).
inline constexpr float moveX = 0.03f;
inline constexpr float moveY = 0.04f;
// Extra fall in the air: rising or falling slowly, and falling fast.
inline constexpr float gravityLow = 10;
inline constexpr float gravityHigh = 25;
inline constexpr float moveSpeed = 5;
inline constexpr float moveLerp = 0.35f;
inline constexpr float turnSpeed = 6;
inline constexpr float dashForce = 18;
inline constexpr float runnerJumpForce = 9;
inline constexpr float jumpForwardForce = 4;
inline constexpr float bumpDirectForce = 4;
inline constexpr float bumpTorqForce = 6;
inline constexpr Vec3 hammerSpin{0, 6, 0};  // rad/s, inside the 7 rad/s cap
inline constexpr float hammerPush = 12;
inline constexpr float bombPush = 8;

}  // namespace pd::avatar_tuning
