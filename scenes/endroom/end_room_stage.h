#pragma once
// The end room of the party scenes: a small stage, away from every field,
// where the match is shown as won. Three display figures (player 1 on the
// left, player 2 or the computer on the right), their winner and loser
// poses and trophies, one object per game, the floor, a scrolling backdrop,
// the players' names and the room's own camera, which takes over from the
// game camera once the match controller opens the room.
#include "platform/math/vec.h"

namespace pd {

class Engine;
class GameObject;
class GameControl;
class endRoomControl;

struct EndRoomLayout {
  Vec3 origin{0, 0, 120};  // metres; far from the fields at the world's centre
  float figureSpacing = 2.6f;  // metres between player 1's figure and side 2's
  float cameraDistance = 8;    // metres in front of the figures
  float cameraHeight = 2;      // metres
  float cameraPitch = 6;       // degrees down
  float cameraFieldOfView = 30;  // degrees, vertical
};

// Builds the hidden root "EndRoom" with its `endRoomControl`; the room
// hides `gameCamera` when it opens.
endRoomControl* buildEndRoomStage(Engine& e, GameObject* gameCamera, const EndRoomLayout& layout = {});
// The same for a party scene, handed to its match controller. The game
// camera it hides is the controller's `MainCamera`, so the cameras come
// first.
endRoomControl* buildEndRoomStage(Engine& e, GameControl& gc, const EndRoomLayout& layout = {});

}  // namespace pd
