/*
 * Drives one boxer frame by frame. update() turns hold buttons, keys or the computer's lean state
 * into hinge motor targets, lean torque, punches and jumps, while fixedUpdate() adds extra gravity
 * and aims the arm joints. The two meet in shared state: punchStep() sets inPunch and
 * randomArmint, and armTargets() reads them on the next physics step. start() has to run first,
 * because motorTo() sends the jMotor it fills, and startGame() then opens the controls. A
 * knock-out closes them through inDead, though the extra gravity goes on.
 */
#include "boxing/player_controller.h"

#include <utility>

#include "boxing/blow_sensors.h"
#include "boxing/bot_controller.h"
#include "boxing/game_control.h"
#include "boxing/ground_check.h"
#include "boxing/joint_targets.h"
#include "boxing/hit_controller.h"
#include "boxing/particle_repo.h"
#include "boxing/sound_pick.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"
#include "platform/ui/graphic.h"

namespace pd {

namespace {
constexpr float kHumanLean = 7;  // the player's lean torque is seven times the computer's
constexpr float kChargeRate = 0.5f;  // a super charge fills in 2 s
// A head-butt needs the body tilted more than 50 degrees either way.
constexpr float kButtLow = 50, kButtHigh = 310;
}  // namespace

void playerControllerBoxing::registerMethods(MethodTable& m) {
  // punchStep() schedules this entry by its string, so the name here and the one in its invoke()
  // call have to change together.
  m.add("delaypunch", [this] { delaypunch(); });
  m.add("waitforHit", [this] { waitforHit(); });
  m.add("startGame", [this] { startGame(); });
  m.add("setReverseMove", [this] { setReverseMove(); });
  m.add("setBack", [this] { setBack(); });
  m.add("ForwardAimButtonTRUE", [this] { ForwardAimButtonTRUE(); });
  m.add("ForwardAimButtonFALSE", [this] { ForwardAimButtonFALSE(); });
  m.add("backwardAimButtonTRUE", [this] { backwardAimButtonTRUE(); });
  m.add("backwardAimButtonFALSE", [this] { backwardAimButtonFALSE(); });
  m.add("jumpKeycodeButtonTRUE", [this] { jumpKeycodeButtonTRUE(); });
  m.add("jumpKeycodeButtonFALSE", [this] { jumpKeycodeButtonFALSE(); });
  m.add("punchKeycodeButtonTRUE", [this] { punchKeycodeButtonTRUE(); });
  m.add("punchKeycodeButtonFALSE", [this] { punchKeycodeButtonFALSE(); });
}

void playerControllerBoxing::start() {
  PlayerSetup();
  jMotor.force = motorForce;
  jMotor.freeSpin = true;
  // The hinge's own target velocity and spring are copied first, so setMotor() keeps the current
  // target and setHingeSpring() can later alter the stiffness alone.
  if (HingeJoint* h = joint.get()) {
    jMotor.targetVelocity = h->motor().targetVelocity;
    jSpring = h->spring();
    h->setMotor(jMotor);
  }
}

// Only fills in the drive values; armdeactiveragdoll() and armactiveragdoll() put them on the
// joints.
void playerControllerBoxing::PlayerSetup() {
  ArmPoseoff1 = {armStrength1, armDamper1, mathf::Infinity};
  ArmPoseoff2 = {armStrength2, armDamper2, mathf::Infinity};
  HeadPoseoff = {headStrength, headDamper, mathf::Infinity};
  DriveOff = {10, 0, mathf::Infinity};
}

void playerControllerBoxing::startGame() {
  hitSoundsLength = static_cast<int>(hitSounds.size());
  ahhSoundsLength = static_cast<int>(ahhSounds.size());
  isStarted = true;
  if (isBot && botcontroller) botcontroller->startBot();
}

void playerControllerBoxing::setNames() {
  if (names1p) names1p->setActive(inBot);
  if (names2p) names2p->setActive(!inBot);
}

void playerControllerBoxing::setReverseMove() {
  // Only the keys trade places: the on-screen flags keep their direction, and a second call
  // restores the first layout.
  std::swap(forwardAim, backwardAim);
  std::swap(jumpKeycode, punchKeycode);
}

bool playerControllerBoxing::grounded() const { return groundcheck && groundcheck->isGrounded; }

bool playerControllerBoxing::keyOrButton(KeyCode key, bool button) const { return button || Input::getKey(key); }

void playerControllerBoxing::motorTo(float targetVelocity) {
  HingeJoint* h = joint.get();
  // The knock-out destroys the hinge, which can still be reachable while that is pending, so both
  // states are turned away.
  if (!h || h->pendingDestroy()) return;
  jMotor.targetVelocity = targetVelocity;
  h->setMotor(jMotor);
}

void playerControllerBoxing::leanTorque(float factor) {
  if (ragdollRigid && ragdoll) ragdollRigid->addTorque(ragdoll->right() * (torqForce * factor), ForceMode::Acceleration);
}

void playerControllerBoxing::update() {
  // Runs ahead of the isStarted and inDead checks, so a winner's poses depend on neither.
  if (winner && Time::frameCount() % 5 == 0) winnerPoseStep();
  superCharge();
  // A knocked-out boxer is out of the fight: no lean, punch or jump.
  if (!isStarted || inDead) return;
  if (isBot) {
    botLeanStep();
    return;
  }
  if (grounded()) {
    if (keyOrButton(forwardAim, forwardAimButton)) {
      motorTo(aimVel);
      leanTorque(kHumanLean);
    }
    // With both directions held, this later call decides the motor, at -aimVel, while the two
    // torques of +7 and -7 cancel out.
    if (keyOrButton(backwardAim, backwardAimButton)) {
      motorTo(-aimVel);
      leanTorque(-kHumanLean);
    }
  }
  // Letting go leaves the motor at its last target.
  if (CanPunch) punchStep();
  jumpStep();
}

void playerControllerBoxing::superCharge() {
  // teksefer2 latches a full charge, so the timer stops and the hand particles start once.
  if (!superpunchKeycodeButton || teksefer2) return;
  timerindicator += Time::deltaTime() * kChargeRate;
  if (radialimage) radialimage->setFillAmount(timerindicator);
  if (timerindicator < 1) return;
  teksefer2 = true;
  if (hitControllerBoxing* hc = hitcontroller.get()) {
    if (hc->bonusHandPart1) hc->bonusHandPart1->play();
    if (hc->bonusHandPart2) hc->bonusHandPart2->play();
  }
}

void playerControllerBoxing::botLeanStep() {
  if (!grounded()) return;
  switch (torqStateint) {
    case 1:
      motorTo(aimVel);
      leanTorque(1);
      break;
    case 2:
      motorTo(-aimVel);
      leanTorque(-1);
      break;
    // State 3 brings the motor target to 0, whereas 0 and other unlisted values leave the last
    // target in place.
    case 3: motorTo(0); break;
    default: break;
  }
}

void playerControllerBoxing::matchPunch(bool held) {
  GameControlBoxing* gc = gamecontrol.get();
  if (!gc) return;
  bool& punching = whatPlayer == 1 ? gc->inPunch1 : gc->inPunch2;
  punching = held;
  // punchStep() reports false on each frame without a press, so this flag is raised repeatedly and
  // not just on the release.
  if (!held) (whatPlayer == 1 ? gc->strengthCheck1 : gc->strengthCheck2) = true;
}

void playerControllerBoxing::punchStep() {
  hitControllerBoxing* hc = hitcontroller.get();
  if (!punchKeycodeButton) {
    matchPunch(false);
    closeGloves();
    inPunch = false;
    return;
  }
  // During blow protection a press is neither acted on nor cleared, so a button still down when it
  // ends punches then.
  if (inHit) return;
  // Held through a pause, each frame would queue a sound that all burst on
  // resume; the press waits for time to run again instead.
  if (Time::timeScale() > 0) invoke("delaypunch", 0.1f);
  if (hc) hc->punchPress();
  matchPunch(true);
  randomArmint = rnd().rangeInt(1, 3);
  if (hc && !inLow) {
    if (randomArmint == 1)
      hc->LeftOpen();
    else
      hc->RightOpen();
  }
  inPunch = true;
}

void playerControllerBoxing::delaypunch() {
  playPick(inLow ? lowEnegyPunch : punchSounds);
  // Clearing the flag is what ends the punch: the next punchStep() finds no press, closes the
  // gloves and drops inPunch.
  punchKeycodeButton = false;
}

void playerControllerBoxing::jumpStep() {
  // A key counts only on the frame it goes down, so one pressed in the air is lost, unlike the
  // button flag.
  if (!(jumpKeycodeButton || Input::getKeyDown(jumpKeycode)) || !grounded()) return;
  // A button held in the air is kept for the landing.
  jumpKeycodeButton = false;
  // grounded() asks the ground sensor, while isGrounded is set by groundOn(); when only the sensor
  // agrees, the jump goes ahead without sounds.
  if (isGrounded) {
    playSound(groundJumpSound);
    playPick(groundJumpSounds, 3);
  }
  if (ParticleRepoBoxing* repo = partRepo.get()) {
    if (jumpPartBoxing* dust = repo->getJump()) {
      if (jumpPos) dust->transform().setPosition(jumpPos->position());
      dust->playPart();
    }
  }
  if (ragdollRigid && ragdoll) {
    ragdollRigid->addForce(ragdoll->up() * jumpForce, ForceMode::VelocityChange);
    ragdollRigid->setAngularVelocity(Vec3(0));
  }
  if (inHit || !ragdoll) return;
  // The angle runs from 0 to 360, so a tilt of 60 degrees one way reads 60 and the other way 300.
  // Both lie between the limits and butt; 20 and 340 do not.
  const float pitch = ragdoll->localEulerAngles().x;
  if (pitch <= kButtLow || pitch >= kButtHigh) return;
  if (headControl) headControl->inPunch = true;
  if (fusePart1) fusePart1->play();
  if (fusePart2) fusePart2->play();
  playPick(fuseHeadSounds, 2);
}

void playerControllerBoxing::fixedUpdate() {
  if (Rigidbody* body = ragdollRigid.get()) {
    // Falling uses its own pull, GravityFloatMax; rising or level flight uses GravityFloatNorm.
    const float g = body->velocity().y >= 0 ? GravityFloatNorm : GravityFloatMax;
    body->addForce(Vec3(0, -g, 0));
    if (bodyRigid && !bodyRigid->isKinematic()) bodyRigid->addForce(Vec3(0, -g, 0));
  }
  if (inDead) return;
  armTargets();
}

void playerControllerBoxing::armTargets() {
  // At rest the four arm joints return to identity. In a punch only the chosen arm gets new
  // targets, and the other keeps its last ones.
  if (!inPunch) {
    for (const Ref<ConfigurableJoint>* j : {&leftJoint1, &leftJoint2, &rightJoint1, &rightJoint2})
      aimJoint(*j, quat::identity);
    return;
  }
  if (randomArmint == 1) {
    aimJoint(leftJoint1, targetLeft1);
    aimJoint(leftJoint2, targetLeft2);
  } else if (randomArmint == 2) {
    aimJoint(rightJoint1, targetRight1);
    aimJoint(rightJoint2, targetRight2);
  }
}

void playerControllerBoxing::setBack() {
  if (!ragdollRigid) return;
  ragdollRigid->setVelocity(Vec3(0));
  ragdollRigid->setAngularVelocity(Vec3(0));
}

void playerControllerBoxing::targetPunch(const Vec3& pos) {
  if (hitcontroller) hitcontroller->hitWithPunch(pos, 0);
}

void playerControllerBoxing::bombHit(const Vec3& pos) {
  if (hitcontroller) hitcontroller->bombHit(pos);
}

}  // namespace pd
