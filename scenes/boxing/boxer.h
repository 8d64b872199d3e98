#pragma once
// A boxer of "2_GameSceneBoxing": its parts, joints, sensors, sounds,
// effects and tuning, drawn in its side's colour. Side 1 stands facing +x,
// side 2 facing -x.
#include <string>

#include "platform/math/vec.h"

namespace pd {

class Engine;
class Transform;
class playerControllerBoxing;
class GameControlBoxing;
class ParticleRepoBoxing;

struct BoxerOptions {
  int side = 1;      // 1 player 1 (blue), 2 player 2 or the computer (red)
  bool bot = false;  // the computer boxer (always side 2)
  // A boxing menu demo boxer: a computer boxer (with `bot`) on either side,
  // taking no stamina or health from blows and telling no match.
  bool inMenu = false;
  Vec3 position{0};  // between the feet, on the floor
  std::string name;  // default "Player1", "Player2" or "BotPlayer2"
  Transform* parent = nullptr;
  GameControlBoxing* gamecontrol = nullptr;
  ParticleRepoBoxing* partRepo = nullptr;
};

// The boxer's root object carries its `playerControllerBoxing`, hit
// controller and health keeper; the computer's also its brain.
playerControllerBoxing* buildBoxer(Engine& e, const BoxerOptions& options);

}  // namespace pd
