#pragma once
// The shooter's computer opponent: it hops now and then, and at the edges of
// the roof only while it leans back toward the middle; it raises its gun
// after a pause and fires two seconds later, or soon after its laser finds
// player 1.
#include "core/links/shooter_links.h"
#include "platform/core/component.h"

namespace pd {

class PlayerSettings;
class torqController;

class ShooterBotController : public ComponentOf<ShooterBotController, ShooterBotLink> {
 public:
  Ref<PlayerSettings> playerSettings;
  Ref<pd::torqController> torqController;  // its tilt: positive leans toward +x
  // Seconds, each drawn with both ends included.
  float jumpTimeMin = 1.5f, jumpTimeMax = 3.5f;              // between hops in open ground
  float cornerJumpTimeMin = 0.3f, cornerJumpTimeMax = 0.6f;  // between tries at an edge
  float gunTimeMin = 0.5f, gunTimeMax = 1.5f;                // before each aim
  float waitTimeMin = 0.1f, waitTimeMax = 0.4f;              // from a sighting to the shot
  float jumpTime = 0, gunTime = 0, waitTime = 0;
  bool inBack = false;     // in the back edge zone ("RightWall")
  bool inForward = false;  // in the front edge zone ("LeftWall")
  bool inGun = false;      // aiming
  RoutineHandle jumpCor, gunCor, waitCor;

  void startBot();
  // Its aiming ray found player 1.
  void detectPlayer() override;
  void enterTheBack();
  void exitTheBack() { inBack = false; }
  void enterTheForward();
  void exitTheForward() { inForward = false; }

 private:
  Routine jumpRoutine();
  Routine gunRoutine();
  Routine delayedFire();
  void restartJumps();
  bool mayJump() const;
};

}  // namespace pd
