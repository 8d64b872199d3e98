#pragma once
// The party camera rig: follows the two players of the active game, zooms out
// when they are far apart and focuses on a scorer when a round is decided.
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class cameraFollow : public ComponentOf<cameraFollow> {
 public:
  // Written by the match controller when the scene starts.
  bool inHammer = false, inSlicer = false, inHunter = false, inSoccer = false, inCatcher = false,
       inBomber = false, inShooter = false, inFinder = false, inBurger = false, inRunner = false,
       indrop = false;
  bool inBot = false;
  bool isStarted = false;

  void setStart();
  Routine GameControlCamera(int player);
  void finishCamMove();
  void finishRound();
  void finishFight();
  void redCamMove();
  void hammerRot();
};

// Moves a player's name label after that player's body.
class nameFollow : public ComponentOf<nameFollow> {
 public:
  Ref<Transform> target;
  float moveLerp = 10;
};

}  // namespace pd
