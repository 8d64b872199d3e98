#pragma once
// The boxing camera. The boxers stand side by side along x; the camera
// keeps its height and depth and slides along x after them, following 60 %
// of their midpoint. A super blow jolts it sideways for a moment; when a
// round or the match is decided it glides to the winner, and at a match's
// end it settles 2 m to the winner's right. The match controller drives it.
#include "platform/anim/legacy_animation.h"
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class Rigidbody;

class cameraFollowBoxing : public ComponentOf<cameraFollowBoxing> {
 public:
  bool inBot = false;  // the second boxer is the computer; set at the fight start
  // Whose x positions the camera follows.
  Ref<Transform> player1, player2, botPlayer2;
  // The parts whose bodies are smoothed while the loser falls.
  Ref<Transform> player1Body, player2Body, botBody;
  Ref<Rigidbody> p1BodyRigid, p2BodyRigid, botBodyRigid;

  // During play (m, and a follow rate per second).
  float midX = 0;  // 0.3 times the sum of the two boxers' x
  float midY = 1.6f, midZ = -8;
  Vec3 middlePos{0};
  float moveLerp = 3;
  // Showing a winner.
  float winnerMidY = 1.6f, winnerMidZ = -6;
  float zoomLerp = 2;
  bool inFinish = false;
  int playerFinish = 0;  // 1 player 1; 2 player 2 or the computer
  int focusPlayer = 0;
  bool winner = false;  // the match winner's moment: 2 m to the right
  RoutineHandle roundCor, finishCor;
  // A super blow's jolt (m), its goal and whether it runs.
  float punchDifX = 0.4f;
  Vec3 targetPos{0};
  bool inPunchMove = false;
  Ref<Animation> camAnim;  // clips "camRightRot" and "camLeftRot"

  void start() override;
  void update() override;
  void lateUpdate() override;
  void registerMethods(MethodTable& m) override;

  // A round, or the match, is won by `side`.
  void finishRound(int side);
  void finishFight(int side);
  // A super blow landed on player 1 (the camera jolts left) or on the other.
  void punchToLeft();
  void punchToRight();
  void deadPunchMove() {}
  void waitMove();

  // The second boxer: the computer's in one-player mode.
  Transform* second() const { return inBot ? botPlayer2.get() : player2.get(); }

 private:
  void finish(int side, float seconds, bool matchWon);
  Routine finishRoutine(int side, float seconds, bool matchWon);
  void jolt(float dx, const char* clip);
  void approach(const Vec3& goal, float rate);
};

}  // namespace pd
