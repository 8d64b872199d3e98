#pragma once
// The shooter's on-screen buttons, one set per side: the set's own button
// is the gun (down raises it, up fires) and its "JumpButton" child hops.
namespace pd {

class Engine;
class GameControl;
class PlayerSettings;

// Binds the party scene's shooter sets (normal and mirrored places) to
// player 1's and player 2's avatars.
void bindShooterButtons(Engine& e, GameControl& gc, PlayerSettings& player1, PlayerSettings& player2);

}  // namespace pd
