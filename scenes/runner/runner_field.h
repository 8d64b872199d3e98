#pragma once
// The runner field of "2_GameScene-2": a floor of tiles over water in four
// drop groups, four obstacle sets (one shows per round), the "Finish"
// volume above the floor, the runner triplet of avatars with their water
// sensors, float rings and jump buttons, and the computer opponent with its
// obstacle sensor. The root starts hidden; the match controller shows it
// for game 13.
#include "platform/math/vec.h"

namespace pd {

class Engine;
class GameObject;
class GameControl;
class Joystick;

struct RunnerFieldLayout {
  int columns = 5, rows = 3;   // tiles along x and z
  float tileSpacing = 3.2f;    // m between tile centres
  float tileSize = 3.0f;       // m, the square top
  float tileThickness = 0.5f;  // m
  float sinkDepth = 7;         // m a dropped tile goes down
  float waterDepth = 1.6f;     // m from the tile tops down to the water
  // The "Finish" volume reaches this far past the floor's edges and this
  // deep below its top; a runner whose body leaves it is in the water.
  float finishMargin = 0.3f, finishDepth = 0.6f;

  // The cycle: seconds down, seconds between speed-ups and their factor.
  float groundDownTime = 2;
  float speedUpTimer = 4;
  float speedMult = 1.15f;

  // The far ends of the floor, where the two sides start: the middle row's
  // first and last tiles.
  Vec3 startOf(int side) const;
  Vec3 tileCentre(int column, int row) const;
  float halfWidth() const { return (columns - 1) * tileSpacing * 0.5f + tileSize * 0.5f; }
  float halfDepth() const { return (rows - 1) * tileSpacing * 0.5f + tileSize * 0.5f; }
};

// The human side's controls: the stick each avatar reads (and whose keys
// it answers) and the on-screen jump buttons, normal and mirrored. Unset
// ones leave that control out.
struct RunnerControls {
  Joystick* stick1 = nullptr;
  Joystick* stick2 = nullptr;
  GameObject* jump1 = nullptr;
  GameObject* jump2 = nullptr;
  GameObject* jump1Reverse = nullptr;
  GameObject* jump2Reverse = nullptr;
};

// The layers of the field's sensing volumes ("Finish", the obstacles'
// zones) and of the sensors that feel them (the runners' water detectors,
// the computer's obstacle sensor). Volumes meet only sensors, so the large
// volumes cost nothing against the floor and the bodies. Added when missing.
struct RunnerLayers {
  int volumes, sensors;
};
RunnerLayers runnerLayers(Engine& e);

// Builds the field under a new hidden root "runnerGame" and wires the match
// controller's runner references: the root, the triplet, `runnerControl`,
// `runnerBotController` and `camRunnerPos`; it also frames the main camera
// rig for the runner.
GameObject* buildRunnerField(Engine& e, GameControl& gc, const RunnerControls& controls = {},
                             const RunnerFieldLayout& layout = {});

}  // namespace pd
