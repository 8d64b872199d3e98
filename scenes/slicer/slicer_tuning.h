#pragma once
// Tuning of the slicer field, found by playing it headless: fruits land well
// inside the walls and come to rest within a few steps, a round lasts about
// half a minute, and the computer opponent wins some rounds off the scripted
// player but not most.
namespace pd::slicer_tuning {

// Launcher.
inline constexpr float spawnForce = 9.5f;      // launch speed, m/s
inline constexpr float launchPitch = 38;       // muzzle elevation, degrees
inline constexpr float gunSweep = 25;          // the turrets swing this far each way, degrees
inline constexpr float gunSweepSeconds = 3.5f; // from one side to the other, s
inline constexpr float minWaitTime = 0.7f;     // pause after a launch step, s
inline constexpr float maxWaitTime = 1.5f;
inline constexpr int maxFruitOnField = 6;      // fruits and bomb in the field at once

// Fruits: points per kind, extra fall, and the speed below which a landing
// is silent.
inline constexpr float fruitMass = 0.4f;        // kg
inline constexpr float fruitGravityNorm = 0;    // N while rising
inline constexpr float fruitGravityHigh = 2;    // N while falling
inline constexpr float fruitMinVel = 2;         // m/s
inline constexpr float fruitFriction = 1;
inline constexpr float fruitBounce = 0.25f;

// Bombs.
inline constexpr float bombMass = 0.8f;        // kg
// A short fuse: a bomb is a danger as it comes down and just after, not a
// mine left lying about (a knock-down ends the computer's round).
inline constexpr float bombTime = 1.6f;        // fuse, s
inline constexpr float bombSliceFill = -15;    // a hit takes this off the bar
inline constexpr float bombGravityNorm = 0;    // N
inline constexpr float bombGravityHigh = 3;    // N
inline constexpr float bombMinVel = 1.5f;      // m/s
inline constexpr float bombBounce = 0.55f;

// Knife and computer opponent.
inline constexpr float boxForce = 6;           // velocity change on a crate or barrel, m/s
// The computer pulls only its root along, so it needs a higher goal speed
// than a person's stick gives to walk as fast.
inline constexpr float botMoveSpeed = 8;       // m/s
inline constexpr float botMoveLerp = 0.5f;     // per frame
inline constexpr float botTurnSpeed = 6;       // per second

}  // namespace pd::slicer_tuning
