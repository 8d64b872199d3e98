#pragma once
// Puts a look (0 to 22) on a dressable figure outside the menu: a party
// avatar, an end-room figure, a customer or a floating decor figure. A skin
// is a body material and maybe a hat; a costume hides the hats and, for the
// costumes that cover the whole body, the body itself, since its parts are
// placed on the figure's anchors instead.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"

namespace pd {

class GameControlBoxing;
class SkinnedMeshRenderer;

class SkinControl : public ComponentOf<SkinControl> {
 public:
  int whatSkin = 6;
  Ref<SkinnedMeshRenderer> baseMesh;
  std::vector<MaterialPtr> skinMaterials;  // one per look
  std::vector<Ref<GameObject>> hats;       // one slot per look, empty slots allowed
  std::vector<MaterialPtr> whatMats;
  MaterialPtr targetMat;
  Ref<GameControlBoxing> GameControlBoxingSc;  // the boxing scene only
  bool isbot = false;
  // Which player the figure stands for (1 or 2): a costume hides the body
  // only once that player's costume parts will be put on it.
  int player = 1;

  void registerMethods(MethodTable& m) override;
  void SetSkin();
  void setCustomerSkin();
  // Whether the stored choices let this figure's costume parts be placed.
  bool costumeWillBePlaced() const;

 private:
  void showHat(int look);
  void wearMaterial(int look);
};

// Whether player 1's (and player 2's, with `player` 2) costume parts are
// placed: player 1 has chosen a look, and player 2 too, in a game for two.
bool costumeGatesHold(int player);

}  // namespace pd
