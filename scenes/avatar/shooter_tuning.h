#pragma once
// Tuning of the shooter capsule, found by running it headless at 50 steps
// per second. The capsule is weighted low like a tumbler toy: its centre of
// mass sits inside the bottom cap, so it stands still when idle and rocks
// back up from any knock (a hit tips it by up to about 70 degrees for a
// second); the balance torques only hurry it along.
namespace pd::shooter_tuning {

inline constexpr float capsuleMass = 2;
inline constexpr float capsuleRadius = 0.4f;
inline constexpr float capsuleHeight = 2;  // caps included
// How far below the foot the ground ray still finds the roof.
inline constexpr float groundRayReach = 0.15f;
// Metres above the capsule's centre; the bottom cap's centre is at -0.6.
inline constexpr float centreOfMassY = -0.7f;
// The balance torques know no damping; the drag settles the sway.
inline constexpr float angularDrag = 5;
// Tilt thresholds in degrees, all below 90 so that each can trigger.
inline constexpr float minRot = 3, maxRot = 15, jumpRot = 20;
// Angular accelerations (rad/s^2).
inline constexpr float torqForce = 8, maxTorqForce = 10, heavyTorqForce = 12;
inline constexpr float gravityForceNormal = 10, gravityForceHigh = 25;
inline constexpr float jumpForce = 12;  // impulse: 6 m/s up
inline constexpr float bulletForce = 20;
// A hit moves the capsule about 1.5 m along the roof.
inline constexpr float hitRocketForce = 2.4f;
inline constexpr float gunRange = 50;
inline constexpr float armLength = 0.9f;
// The muzzle points this far below the arm, so the swing of 10 to 130
// degrees above the facing covers 40 below to 80 above.
inline constexpr float muzzleDip = 50;

}  // namespace pd::shooter_tuning
