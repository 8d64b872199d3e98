#pragma once
// Tuning of the hunter field, found by playing whole matches headless: a
// round lasts about half a minute, arrows can be side-stepped at range, and
// pinatas come out of the crates the arrows break.
namespace pd::hunter_tuning {

// Crossbows and arrows.
inline constexpr float playerSpawnTime = 0.5f;  // seconds between a person's arrows
inline constexpr float botSpawnTime = 0.5f;     // and the computer's
inline constexpr float arrowSpeed = 10;         // metres per second
inline constexpr float arrowHeight = 0.9f;      // metres above the floor, below the walls' top
inline constexpr float arrowSpring = 20;        // newton-metres per degree, an arrow's hinge into a pinata
inline constexpr float arrowMass = 0.1f;        // kilograms

// Bar points.
inline constexpr float normalPoint = 8;  // an arrow on an avatar
inline constexpr float goldPoint = -15;  // a gold pinata: heals the shooter
inline constexpr float bombPoint = 20;   // a bomb pinata going off on an avatar

// Pinatas (1 kg).
inline constexpr float pinataRadius = 0.5f;   // metres
inline constexpr float spawnForce = 3;        // metres per second, the pop out of the crate
inline constexpr float startForce = 4;        // newtons along the pop for its first 0.5 s
inline constexpr float gravityForce = 12;     // extra newtons down off the ground
inline constexpr float walkSpeed = 2.5f;      // metres per second, the least after a bounce
inline constexpr float bombSpeed = 2.2f;      // metres per second, a bomb's chase
inline constexpr float bombFindTime = 0.5f;   // seconds between a bomb's target choices
inline constexpr float bombTurnRate = 5;      // per second
inline constexpr int bombArrows = 3;          // arrows a bomb takes before the next sets it off
// Ticking pitch bands, squared metres (8 m, 5 m, 2.5 m), and their pitches.
inline constexpr float bombFar = 64, bombMiddle = 25, bombNear = 6.25f;
inline constexpr float pitchFar = 1, pitchMiddle = 1.4f, pitchNear = 2;

// The computer opponent.
inline constexpr float botMoveSpeed = 5;   // metres per second
inline constexpr float botMoveLerp = 0.2f;
inline constexpr float botTurnSpeed = 6;   // per second

// The avatars' pinata radar.
inline constexpr float radarRadius = 3;      // metres
inline constexpr float radarCheckTime = 0.2f;  // seconds between looks at the nearest

// The pickups: each of the three comes once a round.
inline constexpr float bonusWaitMin = 6;   // seconds
inline constexpr float bonusWaitMax = 14;

}  // namespace pd::hunter_tuning
