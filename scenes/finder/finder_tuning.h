#pragma once
// Tuning of the finder field, found by playing it headless: a person walks
// faster than a shape runs, a shape flees once when its player comes close
// and can then be caught, and a round takes eight deliveries a side unless
// the rocket settles it first.
#include "scenes/roaming/roamer_parts.h"

namespace pd::finder_tuning {

// Shapes.
inline constexpr float shapeSpeed = 2.2f;        // m/s on the mesh
inline constexpr float shapeAcceleration = 10;   // m/s²
inline constexpr float shapeRadius = 0.3f;       // m, on the mesh
inline constexpr float shapeSize = 0.45f;        // m across
inline constexpr float timeMin = 1.5f;           // s, pause before a wander step
inline constexpr float timeMax = 4;
inline constexpr float targetRadius = 3;         // m
inline constexpr float runTargetRadius = 2;      // m
inline constexpr float zoneRadius = 2;           // m, half the nearby-players zone across
inline constexpr float zoneLift = 0.3f;          // m, its bottom above the shape's floor
inline constexpr float zoneHeight = 1.4f;        // m
inline constexpr float closeDist = 2.5f * 2.5f;  // m², a player this near is fled from
inline constexpr float extraRotationSpeed = 6;   // per second
inline constexpr RoamerTuning shapeRoaming{shapeSpeed, shapeAcceleration, shapeRadius, 0.5f, extraRotationSpeed,
                                           targetRadius, runTargetRadius, closeDist, timeMin, timeMax};

// The carrier.
inline constexpr float shapeFreeForce = 0.5f;    // times the flat way to the centre, m/s
inline constexpr float freezeTime = 5;           // s a pickup lasts
inline constexpr float lowVelocity = 2.5f;       // m/s, frozen
inline constexpr float highVelocity = 8;         // m/s, sped up

// The turret and its rocket.
inline constexpr float rotLerp = 5;              // per second
inline constexpr float rocketForce = 9;          // m/s

// Bomb shapes.
inline constexpr int topCounter = 1;             // the second bump wakes one
inline constexpr float collisionForce = 2.5f;    // m/s
inline constexpr float bombVel = 2.2f;           // m/s, slower than a person walks
inline constexpr float findTime = 1;             // s
inline constexpr float bDist1 = 12 * 12, bDist2 = 6 * 6, bDist3 = 3 * 3;  // m²
inline constexpr float bPitch1 = 1, bPitch2 = 1.35f, bPitch3 = 1.8f;

// Pickups.
inline constexpr float bonusWaitMin = 5, bonusWaitMax = 12;  // s

// The computer finder: it pulls only its root along, so it needs a higher
// goal speed than a person's stick gives to walk as fast.
inline constexpr float botMoveSpeed = 8.5f;        // m/s
inline constexpr float botMoveLerp = 0.3f;       // per frame
inline constexpr float botTurnSpeed = 6;         // per second
inline constexpr float botMinWait = 0.2f, botMaxWait = 0.6f;  // s after a delivery

}  // namespace pd::finder_tuning
