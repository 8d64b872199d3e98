/*
 * Eases the camera towards one goal a frame. update() samples the boxers' midpoint, and
 * lateUpdate() picks the goal: the winner first, then a running jolt, then the midpoint. jolt()
 * and finish() set the flags that lateUpdate() reads; a timer clears the jolt, while nothing here
 * clears `inFinish`, so the camera stays with the winner.
 */
#include "boxing/camera_follow.h"

#include <algorithm>
#include <string>

#include "platform/core/game_object.h"
#include "platform/diag/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace pd {

namespace {
constexpr float kMidShare = 0.3f;       // of the sum of the two x: 60 % of the midpoint
constexpr int kFollowEvery = 10;        // frames between new midpoints
constexpr float kJoltSeconds = 0.2f;    // scaled
constexpr float kRoundShow = 0.5f;      // s of real time
constexpr float kMatchShow = 1.5f;      // s of real time before the winner's moment
constexpr float kWinnerAside = 2;       // m right of the match winner

Rigidbody* bodyOf(const Ref<Transform>& t) { return t ? t->gameObject().getComponent<Rigidbody>() : nullptr; }
}  // namespace

// jolt() passes this name to invoke(), so the two strings must match.
void cameraFollowBoxing::registerMethods(MethodTable& m) { m.add("waitMove", [this] { waitMove(); }); }

void cameraFollowBoxing::start() {
  p1BodyRigid = bodyOf(player1Body);
  botBodyRigid = bodyOf(botBody);
  if (player2Body) p2BodyRigid = bodyOf(player2Body);
  Time::setTimeScale(1);
}

void cameraFollowBoxing::update() {
  // Between samples `midX` holds its value, and approach() smooths the step to the next one.
  if (inFinish || Time::frameCount() % kFollowEvery != 0) return;
  Transform* other = second();
  if (!player1 || !other) return;
  // With the boxers at x = 1 and x = 3 this gives 0.3 * 4 = 1.2, where the true midpoint is 2.
  midX = kMidShare * (player1->position().x + other->position().x);
}

void cameraFollowBoxing::approach(const Vec3& goal, float rate) {
  Transform& t = transform();
  const Vec3 p = t.position();
  // At rate 3 a 0.02 s frame covers 6 % of the remaining way; the clamp keeps a long frame from
  // overshooting the goal.
  t.setPosition(p + (goal - p) * std::clamp(rate * Time::deltaTime(), 0.0f, 1.0f));
}

void cameraFollowBoxing::lateUpdate() {
  if (inFinish) {
    // A focus other than 1 or 2, or an unset boxer, leaves the camera where it is.
    Transform* shown = focusPlayer == 1 ? player1.get() : focusPlayer == 2 ? second() : nullptr;
    if (!shown) return;
    middlePos = Vec3(shown->position().x + (winner ? kWinnerAside : 0), winnerMidY, winnerMidZ);
    approach(middlePos, zoomLerp);
    return;
  }
  if (inPunchMove) {
    approach(targetPos, moveLerp);
    return;
  }
  middlePos = Vec3(midX, midY, midZ);
  approach(middlePos, moveLerp);
}

void cameraFollowBoxing::jolt(float dx, const char* clip) {
  // Measured from where the camera is now, not from the midpoint, and fixed until the next jolt.
  targetPos = transform().position() + Vec3(dx, 0, 0);
  if (camAnim)
    camAnim->play(clip);
  else
    log::debug("camera", "no boxing camera animation for '" + std::string(clip) + "'");
  inPunchMove = true;
  invoke("waitMove", kJoltSeconds);
}

void cameraFollowBoxing::punchToRight() { jolt(punchDifX, "camRightRot"); }
void cameraFollowBoxing::punchToLeft() { jolt(-punchDifX, "camLeftRot"); }
void cameraFollowBoxing::waitMove() { inPunchMove = false; }

void cameraFollowBoxing::finishRound(int side) { finish(side, kRoundShow, false); }
void cameraFollowBoxing::finishFight(int side) { finish(side, kMatchShow, true); }

void cameraFollowBoxing::finish(int side, float seconds, bool matchWon) {
  playerFinish = side;
  inFinish = true;
  RoutineHandle& h = matchWon ? finishCor : roundCor;
  h = startRoutine(finishRoutine(side, seconds, matchWon));
}

// Real time: the decided round's slow motion does not stretch it.
Routine cameraFollowBoxing::finishRoutine(int side, float seconds, bool matchWon) {
  focusPlayer = side;
  // `side` is the winner, so side 1 smooths the second boxer's body and any other side player 1's.
  const Ref<Rigidbody>& loser = side == 1 ? (inBot ? botBodyRigid : p2BodyRigid) : p1BodyRigid;
  if (loser) loser->interpolation = RigidbodyInterpolation::Interpolate;
  co_await waitRealSeconds(seconds);
  // Until this moment a match end is framed like a round end; now lateUpdate() adds the 2 m.
  if (matchWon) winner = true;
}

}  // namespace pd
