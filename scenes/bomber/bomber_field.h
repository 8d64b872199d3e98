#pragma once
// The tank bomber's field of "2_GameScene": a walled yard with the blue
// tank rolling along the near side and the red tank along the far side,
// the bomb between them, TNT crates, the seven pickups, the chicken shells
// of both colours, the round clock and the fire buttons. Seen by the party
// camera from the blue side. The root, "bomberGame", starts hidden; the
// match controller shows it for game 6.
namespace pd {

class Engine;
class GameObject;
class GameControl;
class Joystick;

struct BomberFieldLayout {
  // The party camera's bomber framing looks at the ground about 1.5 m on
  // the camera's side of the world origin when the tanks' depths add up to
  // about -3, so the yard is centred there.
  float centreZ = -1.56f;
  float halfWidth = 5;     // metres, inner x extent of the walls
  float halfDepth = 4.8f;  // metres, inner z extent from the centre
  float trackZ = 3.3f;     // metres from the centre to each tank's track
  float trackHalf = 3.4f;  // metres either side of the middle a tank rolls
  float roundSeconds = 40;
};

// The sticks the avatars would read; the bomber plays by fire buttons and
// keys, so they only keep the avatars off sticks of their own.
struct BomberSticks {
  Joystick* player1 = nullptr;
  Joystick* player2 = nullptr;
};

// Builds the field under a new hidden root and wires the match controller's
// bomber references: the root, the triplet, `roofBomb`, `bomberControl` and
// `botTankControl` (side 2's tank, player 2's or the computer's).
GameObject* buildBomberField(Engine& e, GameControl& gc, const BomberFieldLayout& layout = {},
                             const BomberSticks& sticks = {});

}  // namespace pd
