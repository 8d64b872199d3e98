// The boxer's ground and air states, limp arms, knock-out and winner poses.
#include "boxing/blow_sensors.h"
#include "boxing/bot_controller.h"
#include "boxing/game_control.h"
#include "boxing/ground_check.h"
#include "boxing/hit_controller.h"
#include "boxing/menu_control.h"
#include "boxing/particle_repo.h"
#include "boxing/player_controller.h"
#include "boxing/sound_pick.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"

namespace pd {

namespace {
constexpr float kDustLift = 0.2f;         // m above the landing point
constexpr float kKnockOutPush = 10;       // m/s on the main body along lastForceDirect
constexpr float kKnockOutHeadPush = 5;    // m/s on the head
constexpr float kKnockedOutHeight = 0.8f; // m, the body capsule once down
}  // namespace

void playerControllerBoxing::groundPart(const Vec3& pos) {
  ParticleRepoBoxing* repo = partRepo.get();
  groundPartBoxing* dust = repo ? repo->getGround() : nullptr;
  // No repo or no effect handed out simply means a landing without dust.
  if (!dust) return;
  dust->transform().setPosition(pos + Vec3(0, kDustLift, 0));
  dust->playPart();
}

void playerControllerBoxing::setHingeSpring(float spring) {
  HingeJoint* h = joint.get();
  if (!h || h->pendingDestroy()) return;
  // Only the stiffness changes; the other spring settings are those start() read from the hinge.
  jSpring.spring = spring;
  h->setSpring(jSpring);
}

void playerControllerBoxing::groundOn(const Vec3& pos) {
  // Landing ends the head-butt that jumpStep() began. This comes before the inDead check, so a
  // boxer knocked out in the air stops butting too.
  if (headControl) headControl->inPunch = false;
  if (fusePart1 && fusePart1->isPlaying()) {
    fusePart1->stop();
    if (fusePart2) fusePart2->stop();
  }
  if (inDead) return;
  setHingeSpring(springGround);
  if (ragdollRigid) ragdollRigid->setAngularDrag(resetDrag);
  // Menu boxers report the landing point to the menu and match boxers to the match; one without
  // its controller skips the report but still counts as landed.
  if (inMenu && menucontrol) {
    if (whatPlayer == 1)
      menucontrol->checkSide1(pos);
    else
      menucontrol->checkSide2(pos);
  } else if (!inMenu && gamecontrol) {
    if (whatPlayer == 1)
      gamecontrol->checkSide1(pos);
    else
      gamecontrol->checkSide2(pos);
  }
  isGrounded = true;
  if (botcontroller) botcontroller->isGrounded = true;
}

void playerControllerBoxing::groundOff() {
  setHingeSpring(springAir);
  if (ragdollRigid) {
    // Spin left over from the lean is removed, so it doesn't carry on through the air under the
    // different drag.
    ragdollRigid->setAngularVelocity(Vec3(0));
    ragdollRigid->setAngularDrag(airDrag);
  }
  isGrounded = false;
  if (botcontroller) botcontroller->isGrounded = false;
}

void playerControllerBoxing::drive(ConfigurableJoint* j, const JointDrive& d) {
  if (!j) return;
  j->setAngularXDrive(d);
  j->setAngularYZDrive(d);
}

void playerControllerBoxing::armdeactiveragdoll() {
  // Makes repeated calls harmless to the sound and particles: they start once until
  // armactiveragdoll() clears inLow.
  if (inLow) return;
  playSound(lowEnergySound);
  hitControllerBoxing* hc = hitcontroller.get();
  if (hc && hc->eyesX) hc->eyesX->setActive(true);
  if (sleepPart) sleepPart->play();
  for (ConfigurableJoint* j : {headJoint.get(), leftJoint1.get(), leftJoint2.get(), rightJoint1.get(), rightJoint2.get()})
    drive(j, DriveOff);
  inLow = true;
}

void playerControllerBoxing::armactiveragdoll() {
  inLow = false;
  hitControllerBoxing* hc = hitcontroller.get();
  if (hc && hc->eyesX) hc->eyesX->setActive(false);
  if (sleepPart) sleepPart->stop();
  // The drives come from PlayerSetup(), so start() must have run. There is no inLow check: a call
  // on arms that aren't limp writes the same drives again.
  drive(leftJoint1.get(), ArmPoseoff1);
  drive(rightJoint1.get(), ArmPoseoff1);
  drive(leftJoint2.get(), ArmPoseoff2);
  drive(rightJoint2.get(), ArmPoseoff2);
  drive(headJoint.get(), HeadPoseoff);
}

void playerControllerBoxing::ragdollCheck() {
  hitControllerBoxing* hc = hitcontroller.get();
  if (hc) hc->overColorize();
  // From here update() ignores input and fixedUpdate() stops aiming the arms, so nothing in them
  // works against the limp joints.
  inDead = true;
  armdeactiveragdoll();
  // armdeactiveragdoll() returns early when the arms were already limp, so the particles and eyes
  // are switched on here in either case.
  if (sleepPart) sleepPart->play();
  if (hc && hc->eyesX) hc->eyesX->setActive(true);
  if (mainRigid) mainRigid->setKinematic(true);
  // Without lastForceDirect the direction is zero, and the boxer drops with no push.
  const Vec3 away = lastForceDirect ? lastForceDirect->forward() : Vec3(0);
  if (ragdollRigid) ragdollRigid->addForce(away * kKnockOutPush, ForceMode::VelocityChange);
  if (headRigid) headRigid->addForce(away * kKnockOutHeadPush, ForceMode::VelocityChange);
  // With the hinge gone the body can topple; motorTo() and setHingeSpring() check for this and do
  // nothing afterwards.
  if (joint) engine().destroy(joint.get());
  if (bodyJoint) engine().destroy(bodyJoint.get());
  if (capsuleCol) capsuleCol->setHeight(kKnockedOutHeight);
  if (isBot && botcontroller) botcontroller->finishFight();
}

void playerControllerBoxing::roundWin() { startWinner(); }
void playerControllerBoxing::fightWin() { startWinner(); }

void playerControllerBoxing::startWinner() {
  if (GameControlBoxing* gc = gamecontrol.get()) {
    gc->inDead = true;
    gc->isStarted = false;
    gc->strengthCheck1 = gc->strengthCheck2 = false;
    gc->inPunch1 = gc->inPunch2 = false;
  }
  // Old routines are stopped first, so a fightWin() after a roundWin() doesn't leave two pairs
  // writing winnerAnimint, inPunch and randomArmint.
  stopRoutine(posesCor_);
  stopRoutine(punchesCor_);
  posesCor_ = startRoutine(winnerPoses());
  punchesCor_ = startRoutine(winnerPunches());
  winner = true;
}

// Real time, so the poses keep their pace in the slowed time of a decided round.
Routine playerControllerBoxing::winnerPoses() {
  // One cycle lasts 1.54 s: a 0.02 s tip forward, 0.5 s stopped, a 0.02 s tip back, then stopped
  // for 0.8 s plus the next cycle's 0.2 s. It runs until stopRoutine().
  for (;;) {
    co_await waitRealSeconds(0.2f);
    winnerAnimint = 1;
    co_await waitRealSeconds(0.02f);
    winnerAnimint = 3;
    co_await waitRealSeconds(0.5f);
    winnerAnimint = 2;
    co_await waitRealSeconds(0.02f);
    winnerAnimint = 3;
    co_await waitRealSeconds(0.8f);
  }
}

// Alternating arms swing up and down; no glove opens.
Routine playerControllerBoxing::winnerPunches() {
  for (;;) {
    co_await waitRealSeconds(rnd().rangeFloat(0.3f, 0.6f));
    // 11 and 21 remember between swings which arm went last. Starting from 1, the left arm swings
    // and leaves 11, which becomes 2 for the right arm; that leaves 21, which becomes 1 again.
    if (randomArmint == 21) randomArmint = 1;
    if (randomArmint == 11) randomArmint = 2;
    inPunch = true;
    co_await waitRealSeconds(rnd().rangeFloat(0.2f, 0.4f));
    inPunch = false;
    if (randomArmint == 1)
      randomArmint = 11;
    else if (randomArmint == 2)
      randomArmint = 21;
  }
}

void playerControllerBoxing::winnerPoseStep() {
  if (!grounded()) return;
  GameControlBoxing* gc = gamecontrol.get();
  // The computer's poses never pay the person.
  const bool pays = gc && !isBot;
  switch (winnerAnimint) {
    case 1:
      motorTo(aimVel);
      leanTorque(1);
      if (pays) gc->MoneyEarn();
      break;
    case 2:
      motorTo(-aimVel);
      leanTorque(-1);
      break;
    case 3:
      // motorTo() has its own hinge check, but leaving here also skips the MoneyEarn() call below.
      if (!joint || joint->pendingDestroy()) break;
      motorTo(0);
      // A person's forward pose calls MoneyEarn() in either kind of match, this one only when the
      // opponent isn't the computer.
      if (pays && !inBot) gc->MoneyEarn();
      break;
    default: break;
  }
}

}  // namespace pd
