#pragma once
// The finder field of "2_GameScene": a walled floor where eight shapes of
// each side roam the navigation mesh,
// a base of four slots on each side wall (player 1's on the left, side 2's
// on the right), the rocket turret by the far wall, three sleeping bomb
// shapes, the freeze, speed and guard pickups with their spots, the finder
// triplet of avatars set up to carry shapes, and the computer opponent on
// its avatar's root. The root "finderGame" starts hidden; the match
// controller shows it for game 8.
#include "platform/nav/bake_settings.h"

namespace pd {

class Engine;
class GameObject;
class GameControl;
class Joystick;

struct FinderFieldLayout {
  float halfWidth = 9;          // m, inner x extent of the walls
  float halfDepth = 5.5f;       // m, inner z extent
  float wallHeight = 1;         // m
  float wallThickness = 0.4f;   // m
  float baseDepth = 1.6f;       // m, how far a base reaches into the field
  float startX = 5;             // m; the avatars start at -startX and +startX
  // A small mesh with coarse cells, so the bake fits in a scene load.
  NavBakeSettings bake{.agentRadius = 0.3f, .cellSize = 0.3f, .cellHeight = 0.2f};
};

// The sticks the two human avatars read (and whose keys they answer); an
// unset one leaves its avatar a stick of its own.
struct FinderSticks {
  Joystick* player1 = nullptr;
  Joystick* player2 = nullptr;
};

// Builds the field under a new hidden root, bakes its navigation mesh and
// wires the match controller's finder references: `finderGame`, the finder
// triplet, `finderBotController`, `finderControl` and `bombShapes`. A bake
// that yields no mesh is logged once; the shapes then stand where they are.
GameObject* buildFinderField(Engine& e, GameControl& gc, const FinderFieldLayout& layout = {},
                             const FinderSticks& sticks = {});

}  // namespace pd
