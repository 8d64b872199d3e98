/*
 * Switches between the room and either wardrobe by setting camera flags and showing or hiding
 * objects. Opening a wardrobe hides the other character; going back undoes both wardrobes, so it
 * need not know which was open. Open2Player links the two-player switch to the way back, where it
 * decides whether player 2 returns or the add button shows.
 */
#include "frontend/menu/player_dress_and_game_script.h"

#include "frontend/menu/menu_refs.h"

namespace pd {

void PlayerDressAndGameScript::registerMethods(MethodTable& m) {
  menu::addDressMethods(m, *this);
  m.add("GotoGameinfoPanel", [this] { GotoGameinfoPanel(); });
}

void PlayerDressAndGameScript::SelectPlayer1Dress() {
  menu::setBool(CameraEfetAnim, "dressPlayer1", true);
  menu::show(player2, false);
  menu::showAll(Dress1CanvasFalse, false);
  menu::show(DressPlayer1Menu, true);
}

void PlayerDressAndGameScript::SelectPlayer2Dress() {
  menu::setBool(CameraEfetAnim, "dressPlayer2", true);
  menu::show(player1, false);
  menu::showAll(Dress1CanvasFalse, false);
  menu::show(DressPlayer2Menu, true);
}

void PlayerDressAndGameScript::SelectPlayerDressBack() {
  menu::setBool(CameraEfetAnim, "dressPlayer1", false);
  menu::setBool(CameraEfetAnim, "dressPlayer2", false);
  if (Open2Player) {
    for (const Ref<GameObject>* o : {&player2, &playerremovep2, &playerdressp2}) menu::show(*o, true);
  } else {
    // Player 2 is not touched in this branch, so it stays as it was.
    menu::show(playeraddp2, true);
  }
  // Shown in either mode, because opening player 2's wardrobe hides player 1.
  menu::show(player1, true);
  menu::show(DressPlayer1Menu, false);
  menu::show(DressPlayer2Menu, false);
  menu::showAll(DressCanvasTrue, true);
}

// The add button is left as the scene has it.
void PlayerDressAndGameScript::setSecondPlayer(bool on) {
  Open2Player = on;
  for (const Ref<GameObject>* o : {&player2, &playerremovep2, &playerdressp2}) menu::show(*o, on);
}

void PlayerDressAndGameScript::twoplayermodeOn() { setSecondPlayer(true); }
void PlayerDressAndGameScript::twoplayermodeOff() { setSecondPlayer(false); }

void PlayerDressAndGameScript::GotoGameinfoPanel() { menu::setBool(CameraEfetAnim, "gotogamemenu", true); }

}  // namespace pd
