/*
 * Sets up an avatar for its mini-game, then runs its frame step and passes start and stop calls on
 * to the body, car or tank. At start the mode flags are copied to the body controller, and the
 * computer opponent's wiring is queued by name for a moment later. Each frame then turns raised
 * request flags into tint routines or a hammer start, between the arm, stick, drag and shooter
 * steps.
 */
#include "core/avatar/player_settings.h"

#include "core/avatar/apr_controller.h"
#include "core/avatar/body_parts.h"
#include "core/links/car_link.h"
#include "core/links/tank_link.h"
#include "core/match/game_control.h"
#include "platform/diag/log.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"

namespace pd {

// Calls made by name, such as the invoke in setPlayer, depend on these strings matching exactly.
void PlayerSettings::registerMethods(MethodTable& t) {
  t.add("waitBotControl", [this] { waitBotControl(); });
  t.add("waitUpForFruit", [this] { waitUpForFruit(); });
  t.add("waitUpForPinata", [this] { waitUpForPinata(); });
  t.add("waitUpForRagdoll", [this] { waitUpForRagdoll(); });
  t.add("waitUpForBool", [this] { waitUpForBool(); });
  t.add("waitCounter", [this] { waitCounter(); });
  t.add("waitSkull", [this] { waitSkull(); });
  t.add("stopHammerForButton", [this] { stopHammerForButton(); });
  t.add("startHammer", [this] { startHammer(); });
  t.add("setWinner", [this] { setWinner(); });
  registerShooterMethods(t);
  registerCarryMethods(t);
}

void PlayerSettings::start() {
  GameControl* gc = gameControl.get();
  if (!gc) log::debug("avatar", name() + ": no match controller");
  // Without a match controller the part lists are not built here, but setPlayer still runs.
  if (gc && (gc->inSoccer || gc->inBomber || gc->inDrop || gc->inShooter || gc->inFighter || gc->inSniper))
    buildPartLists();
  setPlayer();
  if (isTrailed && trail) trail->setActive(true);
}

void PlayerSettings::buildPartLists() {
  // Must follow the order of body_part::Index, because anchorPart values are used below as
  // positions in APR_Parts.
  const Ref<GameObject>* parts[body_part::Count] = {&Root,         &Body,          &Head,          &UpperRightArm,
                                                    &LowerRightArm, &UpperLeftArm,  &LowerLeftArm,  &UpperRightLeg,
                                                    &LowerRightLeg, &UpperLeftLeg,  &LowerLeftLeg,  &RightFoot,
                                                    &LeftFoot};
  APR_Parts.clear();
  for (const auto* p : parts) APR_Parts.push_back(*p);
  // A police car gets its part list but keeps its costume anchors as they were.
  if (PoliceCar) return;
  if (BodyParts.size() < body_part::AnchorCount) BodyParts.resize(body_part::AnchorCount);
  for (int i = 0; i < body_part::AnchorCount; ++i) {
    GameObject* p = APR_Parts[body_part::anchorPart[i]].get();
    // The anchor is the part's first child; a missing or childless part leaves a null entry, so
    // the indices still line up.
    Transform* anchor = p && p->transform().childCount() > 0 ? p->transform().getChild(0) : nullptr;
    BodyParts[i] = anchor ? &anchor->gameObject() : nullptr;
  }
}

// The mode flags are tested independently, so a hub with several gets the set-up of each. That may
// queue waitBotControl more than once, which is harmless because it only assigns fixed values.
void PlayerSettings::setPlayer() {
  APRController* body = aprController.get();
  auto wireLater = [this] { invoke("waitBotControl", 0.2f); };
  if (isHammer) {
    if (body) {
      body->isHammer = true;
      body->waitHammer();
    }
    wireLater();
  }
  if (isHunter) {
    if (body) body->isHunter = true;
    clipInts = static_cast<int>(hitClips.size());
    wireLater();
  }
  if (isSlicer) {
    if (body) body->isSlicer = true;
    wireLater();
  }
  if (isChatcher) {
    if (body) body->isChatcher = true;
    wireLater();
  }
  if (isFinder) {
    if (body) body->isFinder = true;
    wireLater();
  }
  if (isSoccer) {
    defaultRootDrive_ = APRController::driveOf(defaultRootStrength);
    defaultHeadDrive_ = APRController::driveOf(defaultHeadStrength);
    overRootDrive_ = APRController::driveOf(overRootStrength);
    overHeadDrive_ = APRController::driveOf(overHeadStrength);
    // The default drives go on both axes of the root and head joints; the over drives are only
    // prepared here.
    for (auto [joint, drive] : {std::pair{rootJoint.get(), defaultRootDrive_}, {headJoint.get(), defaultHeadDrive_}}) {
      if (!joint) continue;
      joint->setAngularXDrive(drive);
      joint->setAngularYZDrive(drive);
    }
    wireLater();
  }
  if (isBomber) wireLater();
}

void PlayerSettings::waitBotControl() {
  GameControl* gc = gameControl.get();
  // Only side 1 of a match against the computer is wired as the opponent.
  if (!gc || !gc->inBot || whatPlayer != 1) return;
  // In soccer the car takes the bot flag in place of the body; a bomber's tank takes it in
  // addition.
  if (isSoccer) {
    if (CarLink* car = carController.link()) {
      car->inBot = true;
      car->whatPlayer = 1;
    }
  } else if (APRController* body = aprController.get()) {
    body->inBot = true;
    body->whatPlayer = 1;
  }
  if (isBomber)
    if (TankLink* tank = tankControl.link()) tank->inBot = true;
}

void PlayerSettings::update() {
  startArmSwing();
  if (Bombstart) {
    // Cleared before the routine starts, so one request gives one tint run.
    Bombstart = false;
    startRoutine(tintRoutine(Color(1, 1, 1, 100.0f / 255.0f)));
  }
  if (DieEffect) {
    DieEffect = false;
    startRoutine(tintRoutine(Color(1, 126.0f / 255.0f, 126.0f / 255.0f, 1)));
  }
  stickRideKeys();
  dragEffects();
  // A request raised while isHammer is off stays pending until the mode is on.
  if (isStartHammer && isHammer) {
    startHammer();
    isStartHammer = false;
  }
  shooterKeys();
}

void PlayerSettings::lateUpdate() {
  if (isShooter && shootStarted && gunDown) lineRay();
}

// ---- Start methods ----

void PlayerSettings::startHammer() {
  APRController* body = aprController.get();
  if (!body) return;
  body->startHammer();
  // Releases the root that stopHammerForButton froze.
  if (Rigidbody* root = body->RootRigid.get()) root->setKinematic(false);
}

void PlayerSettings::startSlicer() {
  if (aprController) aprController->useControls = true;
}
void PlayerSettings::startHunter() { startSlicer(); }
void PlayerSettings::startChicken() { startSlicer(); }
void PlayerSettings::startFinder() { startSlicer(); }

void PlayerSettings::startBurger() {
  // A bot is not given player controls by this start call.
  if (!isBot) startSlicer();
}
void PlayerSettings::startRunner() { startBurger(); }

void PlayerSettings::startSoccer() {
  if (CarLink* car = carController.link()) {
    car->useControls = true;
    car->isStarted = true;
  }
}
void PlayerSettings::startDrop() { startSoccer(); }

void PlayerSettings::startBomber() {
  if (TankLink* tank = tankControl.link()) tank->startTank();
}

void PlayerSettings::stopHammerForButton() {
  APRController* body = aprController.get();
  if (!body) return;
  // Turning and walking are cancelled as well as freezing the root, so no old motion resumes when
  // startHammer releases it.
  if (ConfigurableJoint* root = body->RootJoint.get()) root->setTargetAngularVelocity(Vec3(0));
  body->WalkForward = body->WalkBackward = false;
  if (Rigidbody* rb = body->RootRigid.get()) rb->setKinematic(true);
}

Routine PlayerSettings::Player1PointCheckDelay() {
  co_await waitSeconds(2);
  // Looked up after the wait, so a match controller that went away in those two seconds is
  // skipped.
  if (GameControl* gc = gameControl.get()) gc->player1PointCheck();
}

}  // namespace pd
