// Wins and losses. A loser reports the round for the other side; the guards
// make repeated or late reports harmless.
#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/links/car_link.h"
#include "core/match/game_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/diag/log.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace pd {

// Maps a loss to the opposite side's point check: whatPlayer 1 calls player2PointCheck, 2 calls
// player1PointCheck, and other values report nothing.
void PlayerSettings::reportLoss() {
  GameControl* gc = gameControl.get();
  if (!gc) {
    log::debug("avatar", name() + ": lost, but there is no match controller to tell");
    return;
  }
  if (whatPlayer == 1)
    gc->player2PointCheck();
  else if (whatPlayer == 2)
    gc->player1PointCheck();
}

void PlayerSettings::setWinner() {
  // isDead blocks the win too, so a side that has already lost cannot be declared winner by a late
  // call.
  if (isWinner || isDead) return;
  // GameControlCamera sets the time scale back to 1 after its second look.
  Time::setTimeScale(0.75f);
  GameControl* gc = gameControl.get();
  if (cameraFollow* cam = gc ? gc->camControl.get() : nullptr) {
    // The code becomes the camera's PlayerWho: 1 for player 1, 3 for the computer in one-player
    // mode, 2 for a human second player.
    int code = whatPlayer == 1 ? 1 : (gc->inBot ? 3 : 2);
    startRoutine(cam->GameControlCamera(code));
  }
  if (winnerAnim) winnerAnim->play();
  if (aprController) aprController->useControls = false;
  isWinner = true;
}

void PlayerSettings::setSoccerWinner() {
  if (isWinner || isDead) return;
  if (goalAnim) goalAnim->play();
  if (CarLink* car = carController.link()) {
    if (Rigidbody* rb = car->body()) rb->setDrag(overCarDrag);
    car->useControls = false;
  }
  isWinner = true;
}

void PlayerSettings::setShootWinner() {
  if (isWinner || isDead) return;
  if (winnerAnim) winnerAnim->play();
  isWinner = true;
}

void PlayerSettings::setFruitOver() {
  // The flag is set on the last line, so a second call returns here before it can report another
  // point.
  if (isLoser) return;
  if (aprController) aprController->ActivateRagdoll();
  reportLoss();
  startSkull();
  if (aprController) aprController->useControls = false;
  isDead = true;
  isLoser = true;
}

void PlayerSettings::setPinataOver() { setFruitOver(); }

void PlayerSettings::setSoccerOver() {
  if (isLoser) return;
  reportLoss();
  if (CarLink* car = carController.link()) {
    car->useControls = false;
    if (Rigidbody* rb = car->body()) rb->setDrag(overCarDrag);
  }
  isDead = true;
  isLoser = true;
}

void PlayerSettings::setShootOver() {
  if (isLoser) return;
  reportLoss();
  startSkull();
  isDead = true;
  isLoser = true;
}

void PlayerSettings::setWaterFinish() {
  if (isDead || isWinner) return;
  reportLoss();
  startSkull();
  if (aprController) aprController->useControls = false;
  isDead = true;
}

void PlayerSettings::explodeBomb() {
  if (isDead || isWinner) return;
  reportLoss();
  isDead = true;
}

void PlayerSettings::setCollision(const Vec3& contactPoint) {
  if (isDead || isWinner) return;
  for (HingeJoint* hammer : {hammerJoint1.get(), hammerJoint2.get()}) {
    if (!hammer) continue;
    // With no force or torque left to resist, the hinges give way under load and the hammers come
    // loose.
    hammer->setBreakForce(0);
    hammer->setBreakTorque(0);
  }
  APRController* body = aprController.get();
  if (body) {
    body->stopHammer();
    body->ActivateRagdoll();
  }
  DieEffect = true;
  // The push needs both the root part and its rigid body. Without them the loss is still reported
  // and the avatar still dies.
  GameObject* root = body ? body->part(body_part::Root) : nullptr;
  Rigidbody* rb = body ? body->RootRigid.get() : nullptr;
  if (root && rb) {
    // Points from the contact to the root, lifted by 2 before normalizing. A root 1 unit to the
    // side at equal height gives (1, 2, 0), or about (0.45, 0.89, 0), so the throw goes mostly
    // upwards.
    Vec3 dir = normalized(root->transform().position() - contactPoint + 2.0f * vec3::up);
    rb->addForce(dir * hammerForce, ForceMode::VelocityChange);
  }
  reportLoss();
  if (GameControl* gc = gameControl.get()) gc->openWallsForHammer();
  startSkull();
  isDead = true;
}

}  // namespace pd
