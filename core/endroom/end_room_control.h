#pragma once
// The end room: a small stage in the game scene where three display figures
// (player 1, player 2, the computer) wear the players' looks, the match
// winner poses with a trophy, the loser slumps, and an object stands for the
// game just played.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class Animation;

class endRoomControl : public ComponentOf<endRoomControl> {
 public:
  bool inBot = false;  // written by the match controller when the scene starts
  Ref<GameObject> mainCamera;
  Ref<Animation> animPl1, animPl2, animBot;  // clips "EndWinnerAnim", "EndLoserAnim"
  Ref<GameObject> trophyPl1, trophyPl2, trophyBot;
  // One object per game, at the entry the game table gives.
  std::vector<Ref<GameObject>> winnerObjects;
  // The look appliers of the three figures. Each is dressed through its
  // method "SetSkin", called with the look index (0 to 22).
  Ref<Component> skinControlP1, skinControlP2, skinControlBot;
  int skinInt1 = 0, skinInt2 = 0, skinIntBot = 0;
  Ref<GameObject> EndroomObje, InfinityScroll;
  std::vector<Ref<GameObject>> P1ANDP2TEXT;
  Ref<GameObject> basePlane, basePlaneGroup;
  // The figures' body parts, in body-part order without the root.
  Ref<GameObject> Head, Body, UpperRightArm, LowerRightArm, UpperLeftArm, LowerLeftArm, UpperRightLeg, LowerRightLeg,
      UpperLeftLeg, LowerLeftLeg, RightFoot, LeftFoot;
  Ref<GameObject> HeadP2, BodyP2, UpperRightArmP2, LowerRightArmP2, UpperLeftArmP2, LowerLeftArmP2, UpperRightLegP2,
      LowerRightLegP2, UpperLeftLegP2, LowerLeftLegP2, RightFootP2, LeftFootP2;
  Ref<GameObject> HeadBOT, BodyBOT, UpperRightArmBOT, LowerRightArmBOT, UpperLeftArmBOT, LowerLeftArmBOT,
      UpperRightLegBOT, LowerRightLegBOT, UpperLeftLegBOT, LowerLeftLegBOT, RightFootBOT, LeftFootBOT;
  // Costume anchors of the three figures, filled at start.
  std::vector<Ref<GameObject>> BodyParts, BodyPartsP2, BodyPartsBOR;

  void start() override;
  void endSetPl1(int whatRoom);
  void endSetPl2(int whatRoom);
  void endSetBot(int whatRoom);

  // The entry of `winnerObjects` that stands for game `whatRoom`; -1 for a
  // number without a game.
  static int winnerObjectIndex(int whatRoom);

 private:
  void mirrorForLayout();
  void fillAnchors();
  void dressFigures();
  void crown(const Ref<Animation>& winner, const Ref<Animation>& loser, const Ref<GameObject>& trophy, int whatRoom);
};

}  // namespace pd
