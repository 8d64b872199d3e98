#pragma once
// The fighter referee: starts the round (and maybe its flying bonus), slows
// time while the two capsules fly past each other, judges a clash (the
// higher capsule wins), runs the down sequence that ends a bout, readies
// the next bout, and keeps two capsules on one wall apart.
//
// Split by job: the round start, the bonus and the next bout
// (fighter_control.cpp), the clash and the down sequence (fighter_clash.cpp),
// the fly-by slow motion (fighter_fly_by.cpp) and the wall and height rules
// (fighter_wall_rules.cpp).
#include <vector>

#include "core/match/missing_refs.h"
#include "minigames_second/fighter/list_bounds.h"
#include "minigames_second/fighter/wall_color_control.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class GameControl;
class FighterBotController;
class figthCapsuleControl;
class fighterBonusControl;
class Rigidbody;
class Animation;
class AudioSource;

class fighterControl : public ComponentOf<fighterControl> {
 public:
  bool withBot = false;
  Ref<FighterBotController> fighterBotController;
  Ref<GameControl> gameControl;
  Ref<pd::wallColorControl> wallColorControl;
  Ref<Animation> camAnim;     // "camShootDeadRot" after a bout
  Ref<Animation> groundAnim;  // the floor's hit
  // Player 1, player 2 and the computer: capsules, home parents, bodies and
  // controllers. From the start of play side 2 is the computer's against it.
  Ref<Transform> fighter1, fighter2, botFighter2;
  Ref<Transform> fighterMain1, fighterMain2, botFighterMain2;
  Ref<Rigidbody> fighter1Rb, fighter2Rb, fighterBotRb;
  Ref<figthCapsuleControl> fighterCapsule1, fighterCapsule2, fighterCapsuleBot;

  // ---- The bout ----
  bool inCheck = false;  // this bout's clash is judged; cleared when a capsule is back on its wall
  int whatWinner = 0;
  float winnerDist = 1.9f;  // m between winner and loser in the down sequence
  float winnerX = 0, winnerY = 0;
  Vec3 whatWinnerPos{0};
  float overForce = 12;  // m/s, the throw of a loser on its last life
  float overTorq = 10;   // rad/s
  Vec3 overForceVector{0};

  // ---- The bonus ----
  Ref<GameObject> bonusGame;
  std::vector<Ref<Transform>> bonusPoses;
  int bonusPosCount = 0;
  Ref<Transform> whatBonusPos;
  Ref<fighterBonusControl> bonusControl;
  int bonusSpawn = 0;
  float minBonusWaitTime = 4, maxBonusWaitTime = 10, bonusWaitTime = 0;  // s

  // ---- Fly-by slow motion ----
  float slowDiff = 4;    // m
  float slowTime = 0.3f;  // lowest time scale
  float curTime = 1;
  float resetTime = 1;
  bool inCloseCheck = false;  // a leap is under way
  bool inCloseSound = false;  // this leap's fly-by has begun
  RoutineHandle slowTimeCor;
  Ref<AudioSource> timeSlowSound;

  float wallCloseDiff = 2.5f;  // m

  void fixedUpdate() override;
  void registerMethods(MethodTable& m) override;

  // ---- Operations ----
  void startGame();
  void checkWinner();
  void fighter1DownForce();
  void fighter2DownForce();
  void winnerGround();
  void groundCol();
  void wallcloseCheck();
  void sameHeightCheck1();
  void sameHeightCheck2();
  void targetFreeze1();
  void targetFreeze2();
  void p1ReadyForJump();
  void resetPosForNextFight();
  void closeBonusForOver();
  void gamePaused();
  void gameResumed() {}
  void timeCloseCheck() { inCloseCheck = true; }

  // Delayed-call targets.
  void waitBonus();
  void waitDown1();
  void waitDown2();
  void waitForNextFight();

  // Side 1 or 2 (the computer's against it, from the start of play).
  figthCapsuleControl* capsule(int side) const;
  Transform* fighter(int side) const;
  Rigidbody* body(int side) const;
  Transform* home(int side) const;

 private:
  void downForce(int winner);
  void waitDown(int winner);
  void sameHeightCheck(int side);
  // Time-scale writes wait while the match is paused.
  void writeTimeScale(float s);
  bool paused() const;
  Routine slowTimeCorot();

  MissingRefs refs_;
  ListBounds bounds_{"fighterControl"};
};

}  // namespace pd
