#pragma once
// Points a rig at the avatars the match controller holds for each game.
namespace pd {

class cameraFollow;
class GameControl;

// Each game's three follow transforms become the body roots of its player 1,
// player 2 and computer avatars; games without avatars are left empty.
void followMatchAvatars(cameraFollow& rig, const GameControl& gc);

}  // namespace pd
