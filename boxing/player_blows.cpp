// The boxer's reactions to blows: sounds, a push on the head and on the
// main body, the stamina hit of a super blow, the damage and a short
// protection in which further blows push and hurt nothing.
#include <algorithm>

#include "boxing/game_control.h"
#include "boxing/health_control.h"
#include "boxing/hit_controller.h"
#include "boxing/player_controller.h"
#include "boxing/sound_pick.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"

namespace pd {

namespace {
constexpr float kHeadShare = 10;       // a punch's head impulse (N·s) per m/s of its body push
constexpr float kProtection = 0.25f;   // s, scaled
constexpr float kHeadButtLift = 0.5f;  // share of up in a head-butt's push
constexpr float kBombLift = 0.7f;      // share of up in a bomb's push
constexpr int kSuperSoundPicks = 2;

// A zero vector stays zero.
Vec3 unit(const Vec3& v) {
  const float l = length(v);
  return l <= 1e-5f ? Vec3(0) : v / l;
}
}  // namespace

void playerControllerBoxing::waitforHit() { inHit = false; }

Vec3 playerControllerBoxing::headBack() const { return headRigid ? -headRigid->transform().forward() : Vec3(0); }

// Body pushes act at the point whose coordinates are the body's up: within
// a metre of the ring's centre, so they also turn the body a little.
void playerControllerBoxing::pushBody(const Vec3& v) {
  if (!ragdollRigid || !ragdoll) return;
  ragdollRigid->addForceAtPosition(v, ragdoll->up(), ForceMode::VelocityChange);
}

void playerControllerBoxing::pushHead(const Vec3& impulse) {
  if (headRigid) headRigid->addForce(impulse, ForceMode::Impulse);
}

Vec3 playerControllerBoxing::backAndUp(float lift) const {
  return ragdoll ? Vec3(0, lift, 0) - ragdoll->forward() : Vec3(0);
}

void playerControllerBoxing::hurtSounds() {
  const int n = std::min(hitSoundsLength, static_cast<int>(hitSounds.size()));
  if (n <= 0) return;
  const size_t r = static_cast<size_t>(rnd().rangeInt(0, n));
  playSound(hitSounds[r]);
  if (r < ahhSounds.size()) playSound(ahhSounds[r]);
}

void playerControllerBoxing::superSound() {
  if (inLow)
    playPick(lowEnegyPunch);
  else
    playPick(superPunchSounds, kSuperSoundPicks);
}

void playerControllerBoxing::staminaHit() {
  GameControlBoxing* gc = gamecontrol.get();
  if (inMenu || !gc) return;
  if (whatPlayer == 1)
    gc->player1DeadPunch();
  else
    gc->player2DeadPunch();
}

void playerControllerBoxing::getPunchHit(int inSuper) {
  if (inHit) return;
  hurtSounds();
  const bool super = inSuper == 1;
  if (super) staminaHit();
  forceDirect = headBack();
  const float force = super ? punchGetSuperForce : punchGetForce;
  pushHead(unit(forceDirect) * (kHeadShare * force));
  if (super) {
    newDirect = backAndUp(1);
    pushBody(newDirect * punchGetSuperForce);
    superSound();
  } else {
    pushBody(unit(forceDirect) * punchGetForce);
  }
  blowEnds(inSuper);
}

void playerControllerBoxing::getHeadHit(int inSuper) {
  if (inHit) return;
  hurtSounds();
  const bool super = inSuper == 1;
  if (super) staminaHit();
  newDirect = backAndUp(kHeadButtLift);
  pushBody(newDirect * (super ? punchGetSuperForce : punchGetForce));
  if (super) superSound();
  blowEnds(inSuper);
}

void playerControllerBoxing::getBombHit() {
  if (inHit) return;
  hurtSounds();
  pushHead(unit(headBack()) * punchGetSuperForce);
  newDirect = backAndUp(kBombLift);
  pushBody(newDirect * punchGetSuperForce);
  closeGloves();
  if (!inDead && healthControl) healthControl->healthBombReduce();
  inHit = true;
  invoke("waitforHit", kProtection);
}

void playerControllerBoxing::blowEnds(int inSuper) {
  closeGloves();
  if (!inDead && healthControl) healthControl->healthReduce(inSuper);
  inHit = true;
  invoke("waitforHit", kProtection);
}

void playerControllerBoxing::closeGloves() {
  if (!hitcontroller) return;
  hitcontroller->RightClose();
  hitcontroller->LeftClose();
}

void playerControllerBoxing::getBump() {
  pushBody(unit(headBack()) * bumpForce);
  playPick(hitSounds);
}

void playerControllerBoxing::PunchBackForce() {
  if (!ragdollRigid || !pushTransform) return;
  ragdollRigid->addForceAtPosition(pushTransform->forward() * punchGetSuperForce, pushTransform->position(),
                                   ForceMode::VelocityChange);
}

}  // namespace pd
