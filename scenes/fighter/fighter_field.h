#pragma once
// The fighter field of "2_GameScene-2": a tall room in the x/y plane with
// "LeftWall", "RightWall", the "Ground" and the ceiling ("Wall"), the back
// wall with its boxes, the flying bonus and its spots, three capsules
// (player 1, player 2, the computer) on their home parents, the referee
// under the root "fighterGame", and the computer opponent. The roof rig's
// camera is set to frame the whole field. The root starts hidden; the match
// controller shows it for game 14.
#include "scenes/fighter/fighter_tuning.h"

namespace pd {

class Engine;
class GameObject;
class GameControl;

// The party scene's fighter buttons; an unset one is left unbound.
struct FighterButtons {
  GameObject* player1 = nullptr;
  GameObject* player2 = nullptr;
  GameObject* player1Reverse = nullptr;
  GameObject* player2Reverse = nullptr;
};

// Builds the field and wires the match controller's fighter references:
// the root, the triplet, `fighterControl`, the three capsule controllers
// and `fighterBotController`.
GameObject* buildFighterField(Engine& e, GameControl& gc, const FighterButtons& buttons = {},
                              const FighterFieldLayout& layout = {}, const FighterTuning& tuning = {});

}  // namespace pd
