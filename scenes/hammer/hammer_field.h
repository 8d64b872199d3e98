#pragma once
// The hammer field of "2_GameScene": a walled floor with "WallOff" zones
// along the walls, random crate or barrel sets, a TNT crate, five pickups,
// the hammer triplet of avatars and the computer opponent. The root starts
// hidden; the match controller shows it for game 1.
#include <vector>

#include "platform/audio/audio_source.h"

namespace pd {

class Engine;
class GameObject;
class GameControl;
class Transform;
class Joystick;

// The field's shared sounds, handed to every hammer head.
struct HammerSounds {
  std::vector<Ref<AudioSource>> metal, hit, box, barrel;
  Ref<AudioSource> chickenPop, chickenPop2, bonusTake, gunReload, gunFire, bonusBorn;
};

struct HammerFieldLayout {
  float halfWidth = 9;   // inner x extent of the walls
  float halfDepth = 6;   // inner z extent
  float wallOffDepth = 0.3f;  // how far the "WallOff" zones reach in from the walls
  float startX = 4;      // the avatars start at -startX and +startX
};

// The sticks the two human avatars read (and whose keys they answer); an
// unset one leaves its avatar a stick of its own.
struct HammerSticks {
  Joystick* player1 = nullptr;
  Joystick* player2 = nullptr;
};

// Builds the field under a new hidden root "hammerGame" and wires the match
// controller's hammer references: the root, the triplet, `hammerBot` and
// `walls`. Also fills the controller's chicken template when it is bare.
GameObject* buildHammerField(Engine& e, GameControl& gc, const HammerFieldLayout& layout = {},
                             const HammerSticks& sticks = {});

// Gives a bare chicken template its body, hop and flight.
void fillChickenTemplate(Engine& e, GameObject& chicken);

}  // namespace pd
