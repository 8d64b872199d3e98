#pragma once
// Tuning of the shooter capsule, found by running it headless at 50 steps
// per second: it stands still when idle, rights itself from a spin of
// 3 rad/s (about 15 degrees of sway), and a spin of 6 rad/s lays it flat for
// good: lying, the torques cannot lift it.
namespace pd::shooter_tuning {

inline constexpr float capsuleMass = 2;
inline constexpr float capsuleRadius = 0.4f;
inline constexpr float capsuleHeight = 2;  // caps included
// The balance torques know no damping; the drag settles the sway.
inline constexpr float angularDrag = 3;
// Tilt thresholds in degrees, all below 90 so that each can trigger.
inline constexpr float minRot = 3, maxRot = 15, jumpRot = 20;
// Angular accelerations (rad/s^2).
inline constexpr float torqForce = 8, maxTorqForce = 10, heavyTorqForce = 12;
inline constexpr float gravityForceNormal = 10, gravityForceHigh = 25;
inline constexpr float jumpForce = 12;  // impulse: 6 m/s up
inline constexpr float bulletForce = 20;
inline constexpr float hitRocketForce = 4;
inline constexpr float gunRange = 50;
inline constexpr float armLength = 0.9f;
// The muzzle points this far below the arm, so the swing of 10 to 130
// degrees above the facing covers 40 below to 80 above.
inline constexpr float muzzleDip = 50;

}  // namespace pd::shooter_tuning
