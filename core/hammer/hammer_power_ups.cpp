// The hammer's power-ups and the gun one of them brings.
#include "core/hammer/bullet_control.h"
#include "core/hammer/collision_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/render/particles.h"

namespace pd {

// Refuses while another power-up runs, so effects never stack and the running one keeps its end
// time. Otherwise it plays the effects and clip and schedules checkNormal to undo them.
bool CollisionControl::powerUp(const char* clip, float duration) {
  if (inBonus) return false;
  if (ParticleSystem* get = bonusGetPart.get()) {
    if (rootTransform) get->transform().setPosition(rootTransform->position());
    get->play();
  }
  if (inBonusPart) inBonusPart->setActive(true);
  if (bonusPart) bonusPart->play();
  if (bonusTakeSound) bonusTakeSound->play();
  inBonus = true;
  if (hammerAnim) hammerAnim->play(clip);
  invoke("checkNormal", duration);
  return true;
}

// With the default bonusTime of 5, the bigger hammer lasts 7 seconds, the smaller and double ones
// 5, and the gun 10.
void CollisionControl::CheckBigger() { powerUp("Bigger", bonusTime + 2); }
void CollisionControl::CheckSmaller() { powerUp("Smaller", bonusTime); }
void CollisionControl::CheckTwoHammer() { powerUp("twohammer", bonusTime); }

void CollisionControl::CheckFire() {
  // A refused power-up must stop here, or a second firing loop would replace the handle in gunCor
  // and the first could no longer be stopped.
  if (!powerUp("Smaller", 2 * bonusTime)) return;
  inHammerGun = true;
  gunCor = startRoutine(gunRoutine());
  if (gunReloadSound) gunReloadSound->play();
  if (hammerGun) hammerGun->setActive(true);
}

void CollisionControl::checkNormal() {
  if (inBonusPart) inBonusPart->setActive(false);
  if (hammerAnim) hammerAnim->play("Default");
  if (inHammerGun) stopGun();
  if (bonusPart) bonusPart->stop();
  inBonus = false;
}

void CollisionControl::stopGun() {
  stopRoutine(gunCor);
  if (hammerGun) hammerGun->setActive(false);
  inHammerGun = false;
}

Routine CollisionControl::gunRoutine() {
  for (;;) {
    // Waits before the first shot; at the default 0.5, shots come 0.7 seconds apart. The loop has
    // no exit of its own and relies on stopRoutine.
    co_await waitSeconds(gunFireTime);
    if (muzzlePart) muzzlePart->play();
    if (gunFireSound) gunFireSound->play();
    if (bullet && bulletPos) {
      GameObject* shot = engine().instantiate(*bullet, bulletPos->position(), bulletPos->rotation());
      // The owner is set before the clone is activated.
      if (BulletControl* b = shot->getComponent<BulletControl>()) b->myCollisionControl = this;
      shot->setActive(true);
    }
    co_await waitSeconds(0.2f);
    if (gunReloadSound) gunReloadSound->play();
  }
}

}  // namespace pd
