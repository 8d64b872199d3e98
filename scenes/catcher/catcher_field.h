#pragma once
// The catcher field of "2_GameScene": a fenced field where chickens roam the
// navigation mesh, a door in the middle of each side fence (player 1's on
// the left, side 2's on the right) with a zone in front of it, a cage behind
// each door, the chicken triplet of avatars set up to carry and throw, and
// the computer opponent on its avatar's root. The root "catcherGame" starts
// hidden; the match controller shows it for game 5.
#include "platform/nav/bake_settings.h"

namespace pd {

class Engine;
class GameObject;
class GameControl;
class Joystick;

struct CatcherFieldLayout {
  float halfWidth = 8;        // m, inner x extent of the fence
  float halfDepth = 5;        // m, inner z extent
  float fenceHeight = 1;      // m
  float fenceThickness = 0.4f;  // m
  float doorHalfWidth = 1.5f; // m, half the door along the fence
  float doorZoneDepth = 1.5f; // m, how far the door's zone reaches into the field
  float cageDepth = 3;        // m, inner x extent of a cage behind its door
  float cageHalfWidth = 2;    // m, half its inner z extent
  float startX = 5;           // m; the avatars start at -startX and +startX
  // A small mesh with coarse cells, so the bake fits in a scene load.
  NavBakeSettings bake{.agentRadius = 0.3f, .cellSize = 0.3f, .cellHeight = 0.2f};
};

// The sticks the two human avatars read (and whose keys they answer); an
// unset one leaves its avatar a stick of its own.
struct CatcherSticks {
  Joystick* player1 = nullptr;
  Joystick* player2 = nullptr;
};

// Builds the field under a new hidden root, bakes its navigation mesh (the
// field and the two cages) and wires the match controller's catcher
// references: `catcherGame`, the chicken triplet, `chickenBotController` and
// the field's background sound. A bake that yields no mesh is logged once;
// the chickens then stand where they are.
GameObject* buildCatcherField(Engine& e, GameControl& gc, const CatcherFieldLayout& layout = {},
                              const CatcherSticks& sticks = {});

}  // namespace pd
