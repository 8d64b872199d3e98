#pragma once
// What the menus put into both party scenes: the end-room menu, the pause
// panel's game select, the loading curtain's look and sound, and a
// tap-to-play intro panel (hidden).
namespace pd {

class PartySceneKit;

void buildPartyMenuPieces(PartySceneKit& kit);

}  // namespace pd
