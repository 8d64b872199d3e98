#pragma once
// The car soccer pitch of "2_GameScene": a walled pitch with a goal at each
// end ("LeftWall" is player 1's, on the left; "RightWall" side 2's), the
// puck on the centre spot, an advert board and the random pitch colours,
// and the four cars with their drivers. The root "soccerGame" starts hidden;
// the match controller shows it for game 4.
#include "scenes/cars/car_build.h"

namespace pd {

class Engine;
class GameObject;
class GameControl;

struct SoccerFieldLayout {
  float halfWidth = 11;       // metres from the middle to each goal line
  float halfDepth = 7;        // metres from the middle to the side walls
  float goalHalfWidth = 2.4f; // metres, half the goal mouth
  float goalDepth = 2.2f;     // metres behind the goal line
  float wallHeight = 3;       // metres of collider, so the puck cannot leave
  float wallViewHeight = 0.8f;
  float startX = 6;           // metres; the cars start at -startX and +startX
};

// Builds the pitch under a new hidden root and wires the match controller's
// soccer references: the root, the triplet, `playerSettingsPolice` and
// `soccerBot`.
GameObject* buildSoccerField(Engine& e, GameControl& gc, const SoccerFieldLayout& layout = {},
                             const CarSticks& sticks = {});

}  // namespace pd
