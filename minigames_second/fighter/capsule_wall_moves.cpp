// Moves along a wall: the climb off the floor, the lift to the upper border
// and the three-metre steps apart that the height rules ask for, and the
// glide back to the start place for the next bout.
#include "minigames_second/fighter/fighter_control.h"
#include "minigames_second/fighter/figth_capsule_control.h"
#include "platform/core/transform.h"
#include "platform/time/time.h"

namespace pd {

namespace {

constexpr float kWallStep = 3;      // m, how far apart a close pair is moved
constexpr float kArrivedWithin = 0.2f;  // m

// One frame of a move to `target`; true on arrival, where it snaps.
bool approach(Transform& t, const Vec3& target, float rate) {
  const Vec3 p = t.localPosition();
  if (distance(p, target) > kArrivedWithin) {
    t.setLocalPosition(lerp(p, target, rate * Time::deltaTime()));
    return false;
  }
  t.setLocalPosition(target);
  return true;
}

}  // namespace

void figthCapsuleControl::moveOnWall() {
  Transform& t = transform();
  if (inHeightReset && approach(t, heightResetPos, resetMoveLerp)) {
    inHeightReset = false;
    wasHeightReset = true;
  }
  if (inUpperHeightReset && approach(t, upperHeightResetPos, resetMoveLerp)) {
    inUpperHeightReset = false;
    wasHeightReset = false;
  }
  if (inWallCloseReset && approach(t, wallCloseResetPos, resetMoveLerp)) inWallCloseReset = false;
}

void figthCapsuleControl::setWallHeightDown() {
  wallCloseResetPos = transform().localPosition() - Vec3(0, kWallStep, 0);
  inWallCloseReset = true;
}

void figthCapsuleControl::setWallHeightUp() {
  wallCloseResetPos = transform().localPosition() + Vec3(0, kWallStep, 0);
  inWallCloseReset = true;
}

void figthCapsuleControl::makeUpperHeight() {
  const Vec3 p = transform().localPosition();
  upperHeightResetPos = Vec3(p.x, upperHeightBorder, p.z);
  inHeightReset = false;
  inUpperHeightReset = true;
}

// On arrival the next bout may begin.
void figthCapsuleControl::glideBack() {
  if (!inReset || !approach(transform(), resetPos, resetMoveLerp)) return;
  restartBot();
  refs_.with(PD_REF(fighterControl), [](pd::fighterControl& f) { f.inCheck = false; });
  isSticked = true;
  inWinner = false;
  inReset = false;
}

}  // namespace pd
