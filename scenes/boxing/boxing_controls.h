#pragma once
// The on-screen controls of the boxing scene: hold buttons (back, forward,
// jump, punch) whose press and release set and clear a boxer's button
// flags, with the punch key bridge, in the five groups the match chooses
// from: player 1 and player 2 ("ControlUIAlt") at the bottom left and right,
// the same two swapped for the mirrored layout ("...Reverse"), and player 1
// alone against the computer ("ControlUIP1vsBot": moves on the left, jump
// and punch on the right). All sit under "controlPanel" in the hidden
// "ControlUI" canvas; the two-player groups show until the match chooses.
namespace pd {

class Engine;
class GameObject;
class playerControllerBoxing;

struct BoxingControls {
  GameObject* canvas = nullptr;  // "ControlUI"
  GameObject* panel = nullptr;   // "controlPanel"
  GameObject* p1 = nullptr;
  GameObject* p1Reverse = nullptr;
  GameObject* p1VsBot = nullptr;
  GameObject* alt = nullptr;
  GameObject* altReverse = nullptr;
};

BoxingControls buildBoxingControls(Engine& e, playerControllerBoxing& player1, playerControllerBoxing& player2);

}  // namespace pd
