#pragma once
// Tuning of the catcher field, found by playing it headless: a person walks
// faster than a chicken runs, a chicken flees once when someone comes close
// and can then be caught, a throw from the door zone comes down inside the
// cage, and a round takes four deliveries.
#include "scenes/roaming/roamer_parts.h"

namespace pd::catcher_tuning {

// Chickens.
inline constexpr int chickenCount = 7;          // four deliveries win: seven always decide a round
inline constexpr float whatPoint = 25;          // bar points per delivery
inline constexpr float chickenSpeed = 3;        // m/s on the mesh
inline constexpr float chickenAcceleration = 12;  // m/s²
inline constexpr float chickenRadius = 0.3f;    // m, on the mesh
inline constexpr float timeMin = 1.5f;          // s, pause before a wander step
inline constexpr float timeMax = 4;
inline constexpr float targetRadius = 4;        // m
inline constexpr float runTargetRadius = 2.5f;  // m
inline constexpr float zoneRadius = 2.5f;       // m, half the nearby-players zone across
inline constexpr float zoneLift = 0.3f;         // m, its bottom above the chicken's feet
inline constexpr float zoneHeight = 1.4f;       // m, up to an avatar's chest
inline constexpr float closeDist = 3.2f * 3.2f; // m², a player this near is fled from
inline constexpr float extraRotationSpeed = 8;  // per second
inline constexpr float throwForce = 4.5f;       // m/s, the throw's velocity change
inline constexpr float bodyRadius = 0.2f;       // m, the collider
inline constexpr RoamerTuning chickenRoaming{chickenSpeed, chickenAcceleration, chickenRadius, 0.5f,
                                             extraRotationSpeed, targetRadius, runTargetRadius, closeDist,
                                             timeMin, timeMax};

// The computer catcher. It pulls only its root along, so it needs a higher
// goal speed than a person's stick gives to walk as fast.
inline constexpr float botMoveSpeed = 7.5f;       // m/s
inline constexpr float botMoveLerp = 0.3f;      // per frame
inline constexpr float botTurnSpeed = 6;        // per second

}  // namespace pd::catcher_tuning
