#pragma once
// Dresses a scene's three figures when it starts: tells the match which
// looks the players wear (for the round-end voices), draws the computer's
// look at a match's first round, puts the looks on, and a quarter second
// later clones the players' costume parts onto their figures' anchors. One
// that starts after the round is decided (under the end room) dresses the
// end-room figures instead.
#include <vector>

#include "platform/core/component.h"
#include "frontend/looks/skin_control_boxing.h"
#include "platform/core/game_object.h"

namespace pd {

class APRController;
class GameControl;
class GameControlBoxing;
class PlayerSettings;
class SkinControl;
class endRoomControl;

class randomSkinSet : public ComponentOf<randomSkinSet> {
 public:
  Ref<SkinControl> skinControlP1, skinControlP2, skinControlBot;
  Ref<SkinControlBoxing> skinControlP1BOX, skinControlP2BOX, skinControlBotBOX;
  std::vector<int> skinInts;  // the looks the computer may wear
  int skinInt1 = 6, skinInt2 = 6, skinIntBot = 6;
  // Costume part templates: element i belongs on anchor i.
  Ref<GameObject> Kostum1Bear;
  std::vector<Ref<GameObject>> Kostum2Unicorn, Kostum3Robo, Kostum4Dino, Kostum5Plumbo, Kostum6Cubrik;
  Ref<APRController> APR_PlayerP1, APR_PlayerP2, APR_PlayerBOT;
  Ref<PlayerSettings> APR_PlayerP1setting, APR_PlayerP2setting, APR_PlayerBOTsetting;
  Ref<endRoomControl> APR_PlayerP1EndRoom, APR_PlayerP2EndRoom, APR_PlayerBOTEndRoom;
  Ref<GameControl> gameControl;
  Ref<GameControlBoxing> GameControlBoxingx;
  int whatPlay = 0;

  void start() override;
  void registerMethods(MethodTable& m) override;
  void CostumeTime();

  static constexpr float kCostumeDelay = 0.25f;

 private:
  // Without figures of its own, the play area's set dresses the avatars of
  // the match's game.
  void takeMatchFigures();
  void drawMatchLooks();
  void dressFigures();
  std::vector<Ref<GameObject>> anchorsOf(int figure) const;  // 0 player 1, 1 player 2, 2 computer
  void placeCostume(int look, const std::vector<Ref<GameObject>>& anchors);
};

}  // namespace pd
