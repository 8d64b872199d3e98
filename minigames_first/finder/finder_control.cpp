/*
 * Counts deliveries and full slots for both sides, drives the rocket turret and times the pickup
 * drops. Four full slots on one side lead from slotFilled to rocketSet, a 0.65 s wait, aim in each
 * update and at last fire. Steps that wait go through invoke, by the names given in
 * registerMethods. The pickup timer runs apart from this and renews itself until the list is
 * empty.
 */
#include "minigames_first/finder/finder_control.h"

#include "core/avatar/flat.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "minigames_first/finder/pickup_drop.h"
#include "minigames_first/finder/shape_bonus_control.h"
#include "minigames_first/finder/shape_rocket_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/math/mathf.h"
#include "platform/render/renderer.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"

namespace pd {

namespace {

// A side's last delivery but one is heralded; eight fill the bar.
constexpr int kHeraldedDelivery = 7;
// Eight deliveries of 12.5 make 100.
constexpr float kDeliveryPoints = 12.5f;
constexpr int kSlotsPerSide = 4;

bool soundOn() { return prefs().getInt(keys::whatSound) == 1; }

void play(const Ref<AudioSource>& s) {
  if (s) s->play();
}

}  // namespace

void finderControl::registerMethods(MethodTable& m) {
  m.add("waitLastSound", [this] { play(lastShapeSound); });
  m.add("waitRot", [this] { inRocket = true; });
  m.add("waitShotSound", [this] {
    if (soundOn()) play(RocketShotPlayer);
  });
  m.add("bonusWait", [this] { bonusWait(); });
}

// Must run before the turret is armed or a pickup is touched: both choose between the second
// player and the computer by inBot.
void finderControl::setBot() {
  inBot = true;
  for (const Ref<ShapeBonusControl>& b : {fireBonus, speedBonus, guardBonus})
    if (b) b->inBot = true;
}

void finderControl::start() { nextBonusWait(); }

void finderControl::nextBonusWait() {
  bonusWaitTime = engine().random().rangeFloat(bonusWaitMin, bonusWaitMax);
  invoke("bonusWait", bonusWaitTime);
}

void finderControl::bonusWait() {
  const PickupDrop d = dropPickup(engine(), bonusBornPoses, bonuses, gameObject().name);
  bonusPos = d.spot;
  randomBonus = d.pickup;
  // The drop took its pickup off the list, so the chain of waits ends by itself with the last one.
  if (!bonuses.empty()) nextBonusWait();
}

void finderControl::checkBlueShape() { shapeScored(1); }
void finderControl::checkRedShape() { shapeScored(2); }
void finderControl::checkBlueCounter() { slotFilled(1); }
void finderControl::checkRedCounter() { slotFilled(2); }

void finderControl::shapeScored(int side) {
  int& delivered = side == 1 ? blueShapeint : redShapeint;
  delivered += 1;
  // Tested for equality, so the sound is set off by the seventh delivery alone and not again by
  // the eighth.
  if (delivered == kHeraldedDelivery) invoke("waitLastSound", 0.5f);
  GameControl* gc = gameControl.get();
  if (!gc) return;
  side == 1 ? gc->shapePoint1(kDeliveryPoints) : gc->shapePoint2(kDeliveryPoints);
}

void finderControl::slotFilled(int side) {
  int& full = side == 1 ? blueCounter : redCounter;
  full += 1;
  // Both sides share inCheck: once one has armed the turret, the other's fourth slot changes
  // nothing.
  if (full == kSlotsPerSide && !inCheck) {
    rocketSet(side);
    inCheck = true;
  }
}

void finderControl::rocketSet(int side) {
  whatPlayer = side;
  if (MeshRenderer* gun = gunMesh.get()) {
    gunMats = gun->materials();
    // Entries 1 and 2 take the side's colour; the others keep their material, and a shorter list
    // is left as it is.
    for (size_t i : {size_t{1}, size_t{2}})
      if (i < gunMats.size()) gunMats[i] = side == 1 ? gunBlueMat : gunRedMat;
    gun->setMaterials(gunMats);
  }
  if (rocketMecAnim) rocketMecAnim->play();
  if (soundOn()) play(rocketLockSound);
  // The turret stands still until this call sets inRocket, which gives the arming animation a head
  // start.
  invoke("waitRot", 0.65f);
  // The target is the opposing avatar: side 1 arming it against the computer aims at rootBot, side
  // 2 at root1.
  target = side == 2 ? root1 : (inBot ? rootBot : root2);
}

void finderControl::update() {
  if (inRocket) aim();
}

void finderControl::aim() {
  Transform* turret = baseTransfrom.get();
  Transform* at = target.get();
  // Without a turret or a target the aiming is given up, and no rocket is fired.
  if (!turret || !at) {
    inRocket = false;
    return;
  }
  rocketMecDirect = flat(at->position() - turret->position());
  // A zero direction has no facing. inRocket stays set, so the next frame tries again.
  if (rocketMecDirect == Vec3(0)) return;
  mecRotDirection = lookRotation(rocketMecDirect);
  // Compared as an angle: a quaternion and its negation face the same way.
  if (angle(turret->rotation(), mecRotDirection) * mathf::Deg2Rad > kTurretFireAngle) {
    // Turns by a share of the angle left: at rotLerp 4 and a frame of 0.02 s that is 8 percent, so
    // it slows as it nears the target.
    turret->setRotation(slerp(turret->rotation(), mecRotDirection, rotLerp * Time::deltaTime()));
    return;
  }
  // Snaps over the last 0.02 rad, so the rocket leaves with the turret exactly on its direction.
  turret->setRotation(mecRotDirection);
  fire();
}

void finderControl::fire() {
  if (shapeRocketControl* rocket = shapeRocket.get()) rocket->setFire(target.get(), whatPlayer);
  play(rocketSound);
  // Ends the aiming; left set, update would fire again on the next frame.
  inRocket = false;
  invoke("waitShotSound", 0.4f);
}

}  // namespace pd
