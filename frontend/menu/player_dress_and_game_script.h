#pragma once
// A simpler twin of the main-menu controller: wardrobe buttons, a
// two-player switch of its own (not the menu's static one) and the way to
// the game select. No sounds, stored keys, loops or tints.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class PlayerDressAndGameScript : public ComponentOf<PlayerDressAndGameScript> {
 public:
  Ref<GameObject> player1, player2, CameraEfetAnim;
  std::vector<Ref<GameObject>> Dress1CanvasFalse, Dress2CanvasFalse;  // the second is not read
  std::vector<Ref<GameObject>> DressCanvasTrue;
  Ref<GameObject> playerremovep2, playeraddp2, playerdressp2;
  bool Open2Player = false;
  Ref<GameObject> DressPlayer1Menu, DressPlayer2Menu;

  void registerMethods(MethodTable& m) override;
  void SelectPlayer1Dress();
  void SelectPlayer2Dress();
  void SelectPlayerDressBack();
  void twoplayermodeOn();
  void twoplayermodeOff();
  void GotoGameinfoPanel();

 private:
  void setSecondPlayer(bool on);
};

}  // namespace pd
