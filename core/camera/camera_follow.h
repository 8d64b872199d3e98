#pragma once
// The party camera rig: follows the two players of the active game, zooms out
// when they are far apart and focuses on a scorer when a round is decided.
// Rigs are root objects with identity rotation, so the rig's local and world
// positions agree and the child camera's forward is a world direction.
#include "core/camera/name_follow.h"
#include "platform/anim/legacy_animation.h"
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

  // Per game: player 1, player 2, the computer.
  Ref<Transform> playerHammer1, playerHammer2, botPlayerHammer2;
  Ref<Transform> playerSlicer1, playerSlicer2, botPlayerSlicer2;
  Ref<Transform> playerHunter1, playerHunter2, botPlayerHunter2;
  Ref<Transform> playerSoccer1, playerSoccer2, botSoccer2;
  Ref<Transform> playerChicken1, playerChicken2, botChicken2;
  Ref<Transform> playerBomber1, playerBomber2, botBomber2;
  Ref<Transform> playerShooter1, playerShooter2, botShooter2;
  Ref<Transform> playerFinder1, playerFinder2, botFinder2;
  Ref<Transform> playerBurger1, playerBurger2, botBurger2;
  Ref<Transform> playerRunner1, playerRunner2, botRunner2;
  Ref<Transform> playerDrop1, playerDrop2, botdrop2;

  // The active game's three, copied by setStart.
  Ref<Transform> player1, player2, botPlayer2;

  float xMult = 0.5f, zMult = 0.5f, midY = 10;
  float startY = 14, shooterY = 12;
  float midX = 0, midZ = 0;
  Vec3 middlePosX{0}, middlePosZ{0}, middlePos{0};
  float moveLerp = 3;

  float whatDistance = 0;  // squared distance of the two followed players
  float upDistance = 60, burgerUpDistance = 90, runnerUpDistance = 120;
  float burgerFloorY = 0;  // the restaurant floor's height: its rig rides that much lower

  Ref<Transform> childCam;
  float camZFloat = -20;
  Vec3 zoomPos{0}, zoomResetPos{0};
  bool inMoveZ = false;

  bool inFinish = false;
  bool teksefer = false;  // glide to the last midpoint once the round is over

  int PlayerWho = 0;  // 1 player 1, 2 player 2, 3 the computer
  bool teksefer1 = false, teksefer2 = false;

  Ref<Animation> camAnim, camRedColorAnim, camGreenColorAnim;

  void setStart();
  Routine GameControlCamera(int player);
  void finishCamMove();
  void finishRound();
  void finishFight();
  void redCamMove();
  void hammerRot();
  void waitBomber();

  void update() override;
  void lateUpdate() override;
  void registerMethods(MethodTable& m) override;

  // The second followed player: the computer in one-player mode.
  Transform* secondPlayer() const { return inBot ? botPlayer2.get() : player2.get(); }
  // The five games whose child camera pulls back when the players part.
  bool zoomingGame() const { return inCatcher || inShooter || inFinder || inBurger || inRunner; }
  // The transform the focus follows in the current phase, or none.
  Transform* focusTarget() const;

 private:
  void followMidpoint(float t);
  void zoomChildCamera(float t);
  void zoomFieldOfView();
  void copyGameTransforms();
  void placeChildCamera();
  bool warnedMissing_ = false;
};

}  // namespace pd
