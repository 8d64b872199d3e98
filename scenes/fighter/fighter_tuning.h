#pragma once
// The fighter field's shape and its tuning, with units. Heights on a wall
// are measured from the capsules' home height, the middle of the field, so
// the wall rules' "upper half" and "lower half" are above and below it.
namespace pd {

struct FighterFieldLayout {
  float halfWidth = 10;       // m, from the middle to the inner face of a side wall
  float height = 12;          // m, floor (y 0) to the ceiling's underside
  float wallThickness = 1;    // m
  float frontZ = -0.8f, backZ = 4.6f;  // m, the room's near and far ends along z
  float homeHeight = 6;       // m, the capsules' home parents
  float capsuleLength = 1.6f;     // m, along the capsule's forward
  float capsuleThickness = 0.9f;  // m
  float backWallZ = 3;        // m, the back wall's boxes behind the play plane
};

struct FighterTuning {
  // Leaps (m/s), extra gravity (m/s²) rising and falling, turn rate (1/s).
  float force = 16, fireForce = 20, iceForce = 11;
  float gravityLow = 0, gravityHigh = 4;
  float rotLerp = 8;
  float bonusTime = 6;        // s
  float groundDownForce = 12;  // m/s
  float resetMoveLerp = 5;    // 1/s
  // Cling heights from the home height (m).
  float minHeight = -2.5f, maxHeight = 2.5f;
  float groundHeightBorder = -4, upperHeightBorder = 3.5f;
  // The aim swings from aimLow to aimHigh degrees above the horizon in
  // aimSwingSeconds, and back.
  float aimLow = 12, aimHigh = 62, aimSwingSeconds = 1.2f;
  // Referee.
  float slowDiff = 4, slowTime = 0.3f, curTime = 1, resetTime = 1;  // m, time scales
  float winnerDist = 1.9f;    // m
  float overForce = 12;       // m/s
  float overTorq = 10;        // rad/s
  float wallCloseDiff = 2.5f;  // m
  float minBonusWaitTime = 4, maxBonusWaitTime = 10;  // s
  // Bonus: flap push (m/s), speed limit (m/s), spin (deg/s), flap period (s).
  float bonusForce = 2, bonusMaxVel = 3, bonusRotVel = 40, flapSeconds = 0.45f;
  // Computer (s).
  float minPressTime = 0.7f, maxPressTime = 1.5f;
  float minWaitTime = 0.6f, maxWaitTime = 1.8f;
  float minSuddenWaitTime = 0.35f, maxSuddenWaitTime = 0.7f;
};

}  // namespace pd
