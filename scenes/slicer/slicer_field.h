#pragma once
// The slicer field of "2_GameScene": a closed, walled floor with two guns
// behind the far wall that fire fruits and bombs over it, random crate or
// barrel sets and a TNT crate, two lamp posts, the slicer triplet of avatars
// with their knives, and the computer opponent. The root "2_Slicer" starts
// hidden; the match controller shows it for game 2.
namespace pd {

class Engine;
class GameObject;
class GameControl;
class Joystick;

struct SlicerFieldLayout {
  float halfWidth = 8;         // inner x extent of the walls, metres
  float halfDepth = 5;         // inner z extent, metres
  float wallThickness = 1;     // metres; thick enough that a flung limb cannot pass it
  float wallHeight = 6;        // collider height, so nothing bounces out, metres
  float wallViewHeight = 1;    // what is drawn of it, metres
  float startX = 3;            // the avatars start at -startX and +startX, metres
  float gunX = 3.5f;           // the guns stand at -gunX and +gunX behind the far wall, metres
  float aimZ = -0.5f;          // where the guns aim across the field (z), metres
};

// The sticks the two human avatars read (and whose keys they answer); an
// unset one leaves its avatar a stick of its own.
struct SlicerSticks {
  Joystick* player1 = nullptr;
  Joystick* player2 = nullptr;
};

// Builds the field under a new hidden root "2_Slicer" and wires the match
// controller's slicer references: `slicerGame`, the triplet, `gunControl`
// and `slicerBot`. Also fills the controller's chicken template when it is
// bare.
GameObject* buildSlicerField(Engine& e, GameControl& gc, const SlicerFieldLayout& layout = {},
                             const SlicerSticks& sticks = {});

}  // namespace pd
