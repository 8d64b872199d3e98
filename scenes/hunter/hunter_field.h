#pragma once
// The hunter field of "2_GameScene": a walled floor with an out-of-field zone
// ("WallOff") around and below it, random sets of crates (each holding one
// pinata) or of barrels, a TNT crate, the hunter triplet of avatars with
// their crossbows, the arrow pool and the computer opponent. The root,
// "3_Hunter", starts hidden; the match controller shows it for game 3.
namespace pd {

class Engine;
class GameObject;
class GameControl;
class Joystick;

struct HunterFieldLayout {
  float halfWidth = 9;      // metres, inner x extent of the walls
  float halfDepth = 6;      // metres, inner z extent
  float wallHeight = 1.2f;  // metres; arrows fly below the top
  float offGap = 0.6f;      // metres from a wall's outer face to the "WallOff" zone
  float startX = 5;         // metres; the avatars start at -startX and +startX
};

// The sticks the two human avatars read (and whose keys they answer); an
// unset one leaves its avatar a stick of its own.
struct HunterSticks {
  Joystick* player1 = nullptr;
  Joystick* player2 = nullptr;
};

// Builds the field under a new hidden root and wires the match controller's
// hunter references: the root, the triplet, `hunterBot`, the three crossbows
// and `pinSpawnControl`. Also fills the controller's chicken template when it
// is bare.
GameObject* buildHunterField(Engine& e, GameControl& gc, const HunterFieldLayout& layout = {},
                             const HunterSticks& sticks = {});

}  // namespace pd
