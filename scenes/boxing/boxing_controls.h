#pragma once
// The on-screen controls of the boxing scene: per human side a group of
// hold buttons (back, forward, jump, punch) whose press and release set and
// clear the boxer's button flags, and the punch key bridge. Player 1's
// group sits bottom left, player 2's bottom right.
namespace pd {

class Engine;
class GameObject;
class playerControllerBoxing;

struct BoxingControls {
  GameObject* canvas = nullptr;
  GameObject* player1 = nullptr;  // "ControlUIP1"
  GameObject* player2 = nullptr;  // "ControlUIP2"
};

BoxingControls buildBoxingControls(Engine& e, playerControllerBoxing& player1, playerControllerBoxing& player2);

}  // namespace pd
