#pragma once
// The party scenes' end-room menu: a canvas under "EndRoom" with the
// main-menu controller and one play button per mode, which start the game
// last shown in the game select (at first the game just played).
namespace pd {

class PartySceneKit;

void buildEndRoomMenuCanvas(PartySceneKit& kit);

}  // namespace pd
