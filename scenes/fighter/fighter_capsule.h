#pragma once
// One fighter capsule under its home parent: the clinging shell with its
// figure, aim, looks, effects and sounds, the match's avatar hub for it,
// and the controller tuned from the field's values.
#include <string>

#include "scenes/fighter/fighter_tuning.h"

namespace pd {

class Engine;
class GameObject;
class Transform;
class GameControl;
class PlayerSettings;
class figthCapsuleControl;
class Rigidbody;

struct FighterCapsuleOptions {
  int side = 1;       // 1 blue on the left wall, 2 red on the right
  bool bot = false;   // the computer's (side 2)
  std::string name;
  Transform* home = nullptr;  // the home parent, on its wall at the home height
  GameControl* gameControl = nullptr;
  int layer = 0;      // the capsules' collision layer
};

struct FighterCapsule {
  GameObject* object = nullptr;
  figthCapsuleControl* control = nullptr;
  PlayerSettings* hub = nullptr;
  Rigidbody* body = nullptr;
};

FighterCapsule buildFighterCapsule(Engine& e, const FighterCapsuleOptions& options, const FighterFieldLayout& layout,
                                   const FighterTuning& tuning);

}  // namespace pd
