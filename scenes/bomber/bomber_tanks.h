#pragma once
// The two tanks of the bomber field: hull and tracks on a kinematic body
// with the side's "player" zone, the track clip its animator plays, the
// wreck and blast shown when it blows up, the freeze ice, the gun sounds,
// and the side's seated avatars, each with its own gun, muzzle, lamps and
// pickup effects (side 2 carries player 2's and the computer's).
#include <vector>

#include "platform/math/vec.h"

namespace pd {

class Engine;
class GameControl;
class GameObject;
class Joystick;
class PlayerSettings;
class Transform;
class tankControl;

struct TankPlace {
  int side = 1;
  float z = 0;          // the track's depth
  float trackHalf = 3;  // metres either side of the middle it rolls
};

struct BuiltTank {
  tankControl* tank = nullptr;
  PlayerSettings* player = nullptr;  // side 1: player 1; side 2: player 2
  PlayerSettings* bot = nullptr;     // side 2 only
  std::vector<GameObject*> models;   // the intact hull and turret
  GameObject* wreck = nullptr;
  GameObject* blast = nullptr, *blastBot = nullptr;
};

BuiltTank buildTank(Engine& e, GameControl& gc, Transform& root, const TankPlace& place, Joystick* stick);

}  // namespace pd
