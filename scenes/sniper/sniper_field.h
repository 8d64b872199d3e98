#pragma once
// The sniper field of "2_GameScene-2": two conveyor bands one above the
// other carrying closed boxes from pools of four kinds, walls and a roof
// around them, the shooters of the sniper triplet facing them with their
// three gun models, bullets and crosshairs, the computer opponent, the
// ammunition panel and the sniper camera's view. The root starts hidden;
// the match controller shows it for game 15.
#include <cstdint>

#include "platform/math/vec.h"

namespace pd {

class Engine;
class GameObject;
class GameControl;
class Joystick;

struct SniperFieldLayout {
  // Shooters stand on the ground at z = 0, this far either side of the middle.
  float shooterX = 3.5f;  // m
  // The bands run along x through z = bandZ; the lower one carries boxes to
  // the right, the upper one to the left.
  float bandZ = 8, bandLength = 17, bandDepth = 1.6f, bandThickness = 0.4f;  // m
  float lowerBandTop = 1.8f, upperBandTop = 4.6f;                           // m
  float bandAcceleration = 5;  // m/s² while a box is slower than the band
  float bandSpeed = 1.6f;      // m/s
  // The walls' inner faces around the boxes (the floor is at 0).
  float fieldHalfWidth = 10, roof = 8.2f, backZ = 10.5f;  // m
  // The crosshairs move in the boxes' plane, inside this frame, and show a
  // little in front of them.
  float frameHalfWidth = 8.6f, frameBottom = 0.8f, frameTop = 7.8f;  // m
  float crossRadius = 0.3f, crossFront = 0.6f;                       // m

  float boxSize = 1.0f;  // m
  // Pool sizes, each above the most boxes of its kind alive at once.
  int emptyBoxes = 12, pinataBoxes = 7, goldBoxes = 5, bombBoxes = 12;
  float minSpawnTime = 0.8f, maxSpawnTime = 1.6f;  // s
  int maxNormal = 6, maxGold = 4;
  float pinataPoint = 10, goldPoint = 20, bombPoint = 15;  // bar points
  float goldFlySpeed = 3;                                  // m/s

  int bulletsPerGun = 6;
  float bulletSpeed = 80;           // m/s
  int magazine = 5;                 // rounds of the automatic
  float reloadSeconds = 0.6f;       // shotgun and rifle, after every shot
  float magazineReloadSeconds = 1.8f;  // the automatic, once empty

  // Crosshair speeds, m/s, and easing, share of the way per second.
  float normalSpeed = 4, pressSpeed = 7, fireNormalSpeed = 6, firePressSpeed = 10, iceNormalSpeed = 2,
        icePressSpeed = 3.5f;
  float speedLerp = 5, rotLerp = 18;

  // The computer's pauses before a search, s, and how they shrink.
  float botMinWait = 1.0f, botMaxWait = 2.0f;
  int botSpeedUpCount = 3;
  float botSpeedUpMultiplier = 0.92f;
};

// The human side's controls: the sticks the guns read and the on-screen
// fire buttons, normal and mirrored; the canvas the ammunition panel goes
// on. Unset ones leave that control out.
struct SniperControls {
  Joystick* stick1 = nullptr;
  Joystick* stick2 = nullptr;
  GameObject* fire1 = nullptr;
  GameObject* fire2 = nullptr;
  GameObject* fire1Reverse = nullptr;
  GameObject* fire2Reverse = nullptr;
  GameObject* canvas = nullptr;
};

// The crosshairs' layer meets only the frame around them; bullets meet
// neither, nor each other. Added when missing.
struct SniperLayers {
  int crosshairs, frame, bullets;
  // What the aiming rays see: everything but these three.
  int32_t aimMask;
};
SniperLayers sniperLayers(Engine& e);

// Builds the field under a new hidden root "sniperGame" and wires the match
// controller's sniper references: the root, the triplet, `sniperControl`,
// the three guns, `sniperBotController`, `sniperTargetFollow2`,
// `sniperTargetFollowBot` and `sniperBulletPanel`; it also frames the
// sniper camera rig.
GameObject* buildSniperField(Engine& e, GameControl& gc, const SniperControls& controls = {},
                             const SniperFieldLayout& layout = {});

}  // namespace pd
