#pragma once
// Tuning of the boxer, found by running it headless at 50 steps per second
// (tests/boxing/rig): it stands still when idle, comes back upright after a
// push, walks towards the other boxer while its forward is held, hops about
// 1 m on a jump and punches within the 0.1 s a press lasts.
#include "platform/math/color.h"
#include "platform/math/quat.h"

namespace pd::boxer_tuning {

inline constexpr int contactIterations = 20;
// The legs' hold on the boxer's plane: upright pull on the pitch (N·m/rad)
// and its damper (N·m·s/rad).
inline constexpr float uprightSpring = 600;
inline constexpr float uprightDamper = 20;
// The lean hinge at the hips: motor speed (deg/s) and force (N·m), springs
// on the ground and in the air (N·m/rad), the damper (N·m·s/rad) and the
// bend either way (deg). The motor keeps its last push after a release, so
// its force against the ground spring sets how far a boxer stays bent
// (about 7 degrees); less damping than this lets the heavier fall of the
// extra gravity rock a bent boxer for good.
inline constexpr float aimVel = 120;
inline constexpr float motorForce = 25;
inline constexpr float springGround = 300;
inline constexpr float springAir = 20;
inline constexpr float hingeDamper = 40;
inline constexpr float hingeBend = 35;
// Lean torque: the player's pushes are 7 times this (rad/s²). Held, it
// tips the boxer about 55 degrees, past the head-butt's 50.
inline constexpr float torqForce = 20;
// Angular drag of the main body on the ground and in the air.
inline constexpr float resetDrag = 0.05f;
inline constexpr float airDrag = 2;
// Extra gravity on the main body and the legs, rising and falling (N).
inline constexpr float gravityNormal = 60;
inline constexpr float gravityMax = 120;
// Arm and head drives (N·m/rad, N·m·s/rad).
inline constexpr float armStrength1 = 400, armDamper1 = 10;
inline constexpr float armStrength2 = 300, armDamper2 = 8;
inline constexpr float headStrength = 200, headDamper = 5;
// Hits, as velocity changes (m/s).
inline constexpr float punchDashForce = 3;
inline constexpr float punchGetForce = 2;
inline constexpr float punchGetSuperForce = 5;
inline constexpr float bumpForce = 3;
// Health and damage per blow.
inline constexpr float playerHealth = 100;
inline constexpr float damageNormal = 10;
inline constexpr float damageMax = 25;
inline constexpr float damageBomb = 15;
// Blows landed before the super punch arms on the next one.
inline constexpr int superCount = 2;
// A blow's flash: the colour, far from both side colours in green, and its
// ease back (per second).
inline constexpr Color hitColour{1, 1, 1};
inline constexpr float flashEase = 6;
// Landing speed above which the feet raise dust (m/s).
inline constexpr float dustSpeed = 1.5f;
// The computer's punch hold and push length (s).
inline constexpr float botPunchHoldMin = 0.1f, botPunchHoldMax = 0.2f;
inline constexpr float torqWaitMin = 0.2f, torqWaitMax = 0.4f;

// A punch: the upper arm swings from hanging to pointing forward and the
// forearm straightens along it. Drive targets are the inverse of the turn
// they ask for.
inline const Quat upperArmPunch = angleAxis(90, {1, 0, 0});
inline const Quat lowerArmPunch = angleAxis(-90, {1, 0, 0});

}  // namespace pd::boxer_tuning
