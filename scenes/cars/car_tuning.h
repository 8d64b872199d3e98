#pragma once
// Tuning of the two car games, found by playing whole matches headless: a
// car crosses the pitch in about three seconds, a head-on bump throws the
// other car a few metres, and the police car catches a car that dawdles.
namespace pd::car_tuning {

// A player's car. Against the computer player 1's car reads its stick twice
// over and so runs at twice `moveSpeed`.
inline constexpr float moveSpeed = 6;     // metres per second at full stick
inline constexpr float turnSpeed = 7;     // per second, the heading's approach
inline constexpr float moveLerp = 3;      // per second, towards the stick's velocity
inline constexpr float stopLerp = 2.5f;   // per second, towards rest with the stick let go
inline constexpr float gravityHigh = 14;  // extra metres per second squared down
inline constexpr float bumpHigh = 9;      // metres per second given head-on
inline constexpr float bumpLow = 5;       // and otherwise
inline constexpr float wallVel = 4;       // metres per second; faster wall hits flash
inline constexpr float mass = 120;        // kilograms
inline constexpr float drag = 0.5f;       // per second, while driving
inline constexpr float overDrag = 4;      // per second, while out or after the round

// The computer's car.
inline constexpr float botMoveSpeed = 8;
inline constexpr float botTurnSpeed = 6;
inline constexpr float botMoveLerp = 3;

// The police car: its speed is this times the distance to its target.
inline constexpr float policeSpeed = 0.9f;  // per second
inline constexpr float policeLerp = 2;      // per second
inline constexpr float policeTurn = 5;      // per second
inline constexpr float policeBumpHigh = 8;  // metres per second
inline constexpr float policeBumpLow = 5;
inline constexpr float findTime = 1;        // seconds between target choices

// The driver's upright drives (newton-metres per radian), in play and while
// the car is out.
inline constexpr float rootStrength = 3000, headStrength = 500;
inline constexpr float overRootStrength = 40, overHeadStrength = 20;

// The damage bar's height (a share of its full height) for 0 to 4 levels
// left; no damage shows no bar.
inline constexpr float barHeights[] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f};

// The soccer puck (1 kg).
inline constexpr float puckRadius = 0.45f;  // metres
inline constexpr float puckGravity = 10;    // extra newtons down
inline constexpr float puckWallVel = 6;     // metres per second; faster wall hits are damped
inline constexpr float puckWallForce = 2;   // newton-seconds off the wall
inline constexpr float puckDrag = 0.3f;     // per second

}  // namespace pd::car_tuning
