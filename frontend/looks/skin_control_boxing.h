#pragma once
// Dresses a boxer in the look chosen in the wardrobe when the match scene
// starts, and gives the costume parts its twelve body-part anchors. A skin
// (6 to 22) is a body colour and maybe a hat; a costume (0 to 5) switches
// the hats off and, for the four costumes that cover the whole body, hides
// the body, but only when the costume's parts will really be placed on it.
// The computer's boxer always wears its look as a skin.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"

namespace pd {

class GameControlBoxing;
class hitControllerBoxing;
class MeshRenderer;

class SkinControlBoxing : public ComponentOf<SkinControlBoxing> {
 public:
  enum class Role { Player1, Player2, Computer };

  int whatPlayer = 1;  // 1 the left boxer, 2 the right one
  int whatPlayerSelected = 6, whatPlayerSelected2 = 6;
  // The view whose material the whole body shares; the other views drawing
  // the body, hidden with it for a costume.
  Ref<MeshRenderer> baseMesh;
  std::vector<Ref<MeshRenderer>> bodyViews;
  std::vector<MaterialPtr> skinMaterials;  // one per look
  std::vector<Ref<GameObject>> hats;       // one slot per look, empty slots allowed
  std::vector<MaterialPtr> whatMats;
  MaterialPtr targetMat;
  Ref<GameControlBoxing> GameControlBoxingSc;
  Ref<hitControllerBoxing> hitcontroller;
  bool randomSkin = false;
  Ref<GameObject> Root, Body, Head, UpperRightArm, LowerRightArm, UpperLeftArm, LowerLeftArm, UpperRightLeg,
      LowerRightLeg, UpperLeftLeg, LowerLeftLeg, RightFoot, LeftFoot;
  std::vector<Ref<GameObject>> BodyParts;  // the costume anchors, head first

  void start() override;
  Role role() const;
  int look() const;  // the look this boxer wears
  bool bodyShown() const;

 private:
  std::vector<Ref<GameObject>> APR_Parts;
  void fillParts();
  void dressNormal(Role r, int l);
  void dressRandom(Role r, int l);
  void showHat(int l);
  void hatsOff();
  void wearMaterial(int l);
  void showBody(bool shown);
  void costumeBody(Role r, int l);
  void handMaterials();
};

}  // namespace pd
