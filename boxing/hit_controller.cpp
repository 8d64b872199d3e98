/*
 * Runs what a blow does to one boxer, and the charge for its super punch. A blow taken goes
 * through land(): it spends a full charge, shows text and blood, passes the hit to the player
 * controller, starts the flash and feeds the round's twist. hitPlus() counts towards arming the
 * gloves, and hitReset() clears a full charge. Routines and delayed calls handle the timed steps
 * and set inHit and headDown; update() reads those flags to ease the colour and shrink the head
 * frame by frame.
 */
#include "boxing/hit_controller.h"

#include <algorithm>
#include <cmath>

#include "boxing/blow_sensors.h"
#include "boxing/bot_controller.h"
#include "boxing/game_control.h"
#include "boxing/particle_repo.h"
#include "boxing/player_controller.h"
#include "boxing/sound_pick.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"
#include "platform/ui/graphic.h"

namespace pd {

namespace {
const Vec3 kTextLift{0, 1, -1};    // m from the blow, towards the camera
constexpr float kSuperTextDelay = 0.2f;  // s, scaled
constexpr float kSpendDelay = 0.3f;      // s after a press, scaled
constexpr float kResetSettle = 0.1f;     // s, scaled
constexpr float kFlashSeconds = 0.1f;    // s of real time at the hit colour
constexpr float kGreenDone = 0.1f;       // green channel gap at which the ease ends
constexpr int kTakenBeforeClear = 2;     // blows the computer takes before a reset clears them
constexpr float kHeadGrowDelay = 0.5f;   // s, scaled, from a blow to its growth
constexpr float kHeadHold = 3;           // s, scaled, a grown head stays before shrinking
constexpr float kHeadLimitX = 2;         // a head past this across is set to the limit
constexpr float kHeadSettled = 0.01f;    // across, from the start scale

void playIf(const Ref<ParticleSystem>& p) {
  if (p) p->play();
}
void stopIf(const Ref<ParticleSystem>& p) {
  if (p) p->stop();
}
void showIf(const Ref<GameObject>& g, bool on) {
  if (g) g->setActive(on);
}
}  // namespace

void hitControllerBoxing::registerMethods(MethodTable& m) {
  m.add("waitClose", [this] { waitClose(); });
  m.add("waitReset", [this] { waitReset(); });
  m.add("waitSuper", [this] { waitSuper(); });
  m.add("waitBonus", [this] { waitBonus(); });
  m.add("waitHeadDown", [this] { waitHeadDown(); });
}

void hitControllerBoxing::start() {
  currentColor = baseColor;
  // Kept as the size shrinkHead() returns to, so it must be read before any growth.
  if (Transform* head = mainHead.get()) resetScale = currentHeadScale = head->localScale();
}

void hitControllerBoxing::arm(const Ref<HandControlBoxing>& hand, bool on) {
  if (hand) hand->inPunch = on;
  if (controller) controller->inPunch = on;
}

void hitControllerBoxing::LeftOpen() { arm(leftHand, true); }
void hitControllerBoxing::RightOpen() { arm(rightHand, true); }
void hitControllerBoxing::LeftClose() { arm(leftHand, false); }
void hitControllerBoxing::RightClose() { arm(rightHand, false); }

void hitControllerBoxing::overColorize() {
  if (bodyOverAnim) bodyOverAnim->play();
  if (headOverAnim) headOverAnim->play();
  showIf(eyesX, true);
}

void hitControllerBoxing::hitWithPunch(const Vec3& pos, int inSuper) { land(pos, inSuper, Blow::Punch); }
void hitControllerBoxing::hitWithHead(const Vec3& pos, int inSuper) { land(pos, inSuper, Blow::Head); }

// The text, blood and flash show even while the boxer's protection blocks
// the reaction itself.
void hitControllerBoxing::land(const Vec3& pos, int inSuper, Blow blow) {
  // Only a boxer with a bot controller counts the blows it takes. The marks come before
  // hitReset(), whose delayed waitReset() reads them.
  if (BotControllerBoxing* brain = botController.get()) {
    if (inSuper == 1) inSuperHit = true;
    brain->hitTakeCount = ++hitTakeCount;
  }
  hitReset();
  showTextAndBlood(pos);
  if (inSuper == 1) invoke("waitSuper", kSuperTextDelay);
  if (playerControllerBoxing* p = controller.get()) {
    if (blow == Blow::Punch)
      p->getPunchHit(inSuper);
    else
      p->getHeadHit(inSuper);
  }
  if (!inMenu) startFlash();
  storyBlow();
}

void hitControllerBoxing::storyBlow() {
  if (inHeadLevel) {
    // An active headUpPart means an earlier growth has already happened. Its hold is cancelled and
    // shrinking stops, so the head keeps its size until this blow's own growth and hold have run.
    if (headUpPart && headUpPart->activeSelf()) {
      stopRoutine(headDownCor);
      headDown = false;
      headUpPart->setActive(false);
    }
    headDownCor = startRoutine(headUp());
  }
  if (!inBombLevel) return;
  GameControlBoxing* gc = controller ? controller->gamecontrol.get() : nullptr;
  if (!gc) return;
  if (whatPlayer == 1)
    gc->bombPlus1();
  else
    gc->bombPlus2();
}

// A blow in the first half second of a growth starts a second one beside
// it: both grow the head.
Routine hitControllerBoxing::headUp() {
  co_await waitSeconds(kHeadGrowDelay);
  growHead();
  if (GameObject* part = headUpPart.get()) {
    part->setActive(false);
    part->setActive(true);
  }
  co_await waitSeconds(kHeadHold);
  headDown = true;
}

void hitControllerBoxing::growHead() {
  Transform* head = mainHead.get();
  if (!head) return;
  currentHeadScale = head->localScale();
  // With a multiplier of 1.5, a head 1 across becomes 1.5, then 2.25; that is past the limit, so
  // upLimitScale replaces it. A head at exactly 2 stays as it is.
  if (currentHeadScale.x < kHeadLimitX) {
    currentHeadScale = currentHeadScale * headMultiplier;
    head->setLocalScale(currentHeadScale);
  }
  if (currentHeadScale.x > kHeadLimitX) {
    currentHeadScale = upLimitScale;
    head->setLocalScale(currentHeadScale);
  }
}

void hitControllerBoxing::waitHeadDown() {
  if (Transform* head = mainHead.get()) head->setLocalScale(head->localScale() * headMultiplier);
  headDown = true;
}

void hitControllerBoxing::shrinkHead() {
  Transform* head = mainHead.get();
  if (!inHeadLevel || !headDown || !head) return;
  const Vec3 now = head->localScale();
  if (std::fabs(now.x - resetScale.x) <= kHeadSettled) return;
  // A headLerp of 2 at 0.02 s a frame closes 4% of the gap; the clamp keeps a long frame from
  // overshooting the start scale.
  head->setLocalScale(lerp(now, resetScale, std::clamp(headLerp * Time::deltaTime(), 0.0f, 1.0f)));
}

Vec3 hitControllerBoxing::fighterPosition() const {
  const playerControllerBoxing* p = controller.get();
  // Bomb rains aim here: at the main body where there is one, else at this object's own place.
  if (p && p->mainRigid) return p->mainRigid->transform().position();
  return transform().position();
}

// A bomb skips parts of land(): no count for the computer, no super text and no storyBlow(), so a
// bomb neither grows the head nor adds to the bomb counters.
void hitControllerBoxing::bombHit(const Vec3& pos) {
  hitReset();
  showTextAndBlood(pos);
  if (controller) controller->getBombHit();
  startFlash();
}

void hitControllerBoxing::showTextAndBlood(const Vec3& pos) {
  ParticleRepoBoxing* repo = partRepo.get();
  if (!repo) return;
  textPos = pos + kTextLift;
  if ((textSpawned = repo->getText())) {
    textSpawned->transform().setPosition(textPos);
    textSpawned->playPart();
  }
  if ((bloodSpawned = repo->getBlood())) {
    bloodSpawned->transform().setPosition(pos);
    bloodSpawned->playPart();
  }
}

void hitControllerBoxing::waitSuper() {
  ParticleRepoBoxing* repo = partRepo.get();
  if (!repo || !(superTextSpawned = repo->getSuperText())) return;
  const Vec3 head = mainHead ? mainHead->position() : transform().position();
  superTextSpawned->transform().setPosition(head + kTextLift);
  superTextSpawned->playPart();
}

void hitControllerBoxing::startFlash() {
  if (inHit) stopRoutine(hitCor);
  hitCor = startRoutine(flash());
}

// Real time, so the flash keeps its length in a decided round's slow motion.
Routine hitControllerBoxing::flash() {
  // The ease target changes as well: if the last flash is still easing, inHit is true, and
  // update() would otherwise pull the colour back towards baseColor during the wait.
  currentColor = hitColor;
  if (!meshMaterials.empty() && meshMaterials.front()) meshMaterials.front()->color = hitColor;
  co_await waitRealSeconds(kFlashSeconds);
  inHit = true;
  currentColor = baseColor;
  showIf(eyesX, true);
}

void hitControllerBoxing::update() {
  easeColour();
  shrinkHead();
}

void hitControllerBoxing::easeColour() {
  // While the controller is inDead the colour stays as it is and inHit stays set.
  if (!inHit || (controller && controller->inDead)) return;
  Material* m = meshMaterials.empty() ? nullptr : meshMaterials.front().get();
  // Green alone measures the distance: easing from 0.2 towards 1 goes on until green reaches about
  // 0.9, then the colour snaps to the target and the eyes go off.
  if (m && std::fabs(m->color.g - currentColor.g) > kGreenDone) {
    m->color = lerp(m->color, currentColor, std::clamp(colorLerpTime * Time::deltaTime(), 0.0f, 1.0f));
    return;
  }
  if (m) m->color = currentColor;
  showIf(eyesX, false);
  inHit = false;
}

void hitControllerBoxing::gloveSuper(bool on) {
  for (const Ref<HandControlBoxing>* hand : {&leftHand, &rightHand})
    if (*hand) (*hand)->inSuper = on;
}

bool hitControllerBoxing::chargeFull() const { return controller && controller->teksefer2; }

void hitControllerBoxing::hitPlus() {
  // The count stops one past superCount: with superCount 5 the sixth call arms the gloves, and
  // later ones keep the count at 6. Once the first hand effect is playing, the call ends early.
  if (hitCount <= superCount) ++hitCount;
  if (hitCount <= superCount || (bonusHandPart1 && bonusHandPart1->isPlaying())) return;
  // Armed, or armed again by each blow while the charge fills.
  gloveSuper(true);
  playIf(bonusBodyPart);
  playSound(bonusSound);
  if (chargeFull()) {
    playIf(bonusHandPart1);
    playIf(bonusHandPart2);
  } else if (controller) {
    controller->superpunchKeycodeButton = true;
  }
}

void hitControllerBoxing::hitReset() {
  // A charge that isn't full survives a blow, with hitCount and gloves untouched. This test also
  // guarantees the controller dereferenced below.
  if (!chargeFull()) return;
  hitCount = 0;
  gloveSuper(false);
  playerControllerBoxing& p = *controller;
  p.timerindicator = 0;
  p.teksefer2 = false;
  p.superpunchKeycodeButton = false;
  if (p.radialimage) p.radialimage->setFillAmount(0);
  stopIf(bonusHandPart1);
  stopIf(bonusHandPart2);
  if (botController) botController->takePunch();
  // waitReset() clears hitCount a second time after the pause, which drops any hits counted in
  // between.
  invoke("waitReset", kResetSettle);
}

void hitControllerBoxing::waitReset() {
  // A super blow clears the computer's tally on its own; ordinary ones need three, since 1 and 2
  // don't exceed the limit.
  if (inSuperHit || hitTakeCount > kTakenBeforeClear) {
    hitTakeCount = 0;
    if (botController) botController->hitTakeCount = 0;
    inSuperHit = false;
  }
  hitCount = 0;
}

void hitControllerBoxing::punchPress() {
  if (hitCount > superCount && bonusHand1 && bonusHand1->activeInHierarchy()) invoke("waitClose", kSpendDelay);
}

void hitControllerBoxing::waitClose() {
  // Checked again because the charge may have been spent, or bonusHand1 hidden, in the 0.3 s since
  // the press.
  if (hitCount > superCount && bonusHand1 && bonusHand1->activeInHierarchy()) hitReset();
}

void hitControllerBoxing::waitBonus() {
  if (chargeFull()) {
    playIf(bonusHandPart1);
    playIf(bonusHandPart2);
  } else if (controller) {
    controller->superpunchKeycodeButton = true;
  }
}

void hitControllerBoxing::setMesh(std::vector<MaterialPtr> materials) {
  meshMaterials = std::move(materials);
  currentColor = baseColor;
  if (!meshMaterials.empty() && meshMaterials.front()) meshMaterials.front()->color = currentColor;
}

// Legs are multiplied in place, so a second call would stretch them again: with a multiplier of
// 1.5, 1 becomes 1.5, then 2.25. The capsule takes fixed values instead.
void hitControllerBoxing::setLongLeg() {
  if (CapsuleCollider* c = capsuleCol.get()) {
    c->setCenter(centerVector);
    c->setHeight(capsuleHeight);
  }
  for (const Ref<Transform>* leg : {&leftLeg, &rightLeg, &leftDownLeg, &rightDownLeg})
    if (Transform* t = leg->get()) {
      Vec3 s = t->localScale();
      s.x *= longerMultiplier;
      t->setLocalScale(s);
    }
  for (auto [joint, anchor] : {std::pair{&lDownJoint, anchorL}, std::pair{&rDownJoint, anchorR}})
    if (ConfigurableJoint* j = joint->get()) {
      // Automatic anchoring goes off first so that the joint keeps the anchor given next.
      j->setAutoConfigureConnectedAnchor(false);
      j->setConnectedAnchor(anchor);
    }
  if (BoxCollider* b = legsBlock.get(); b && legsGrowth > 0) {
    // The block grows downwards only: 0.4 more height with the centre 0.2 lower leaves the top
    // edge in place and drops the bottom by 0.4.
    b->setSize(b->size() + Vec3(0, legsGrowth, 0));
    b->setCenter(b->center() - Vec3(0, legsGrowth / 2, 0));
  }
  // The match controller has copied the tuning by now: it starts first.
  if (controller) controller->springGround = kLongLegSpring;
}

}  // namespace pd
