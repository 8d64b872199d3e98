// Pickups on the avatar: the finder's freeze, speed and guard, and the
// hunter's fire arrows, health and speed. Each ends on its own timer.
#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/links/crossbow_link.h"
#include "core/links/finder_links.h"
#include "core/match/game_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/diag/log.h"
#include "platform/render/particles.h"

namespace pd {

namespace {

// The hunter's speed pickup: a fixed fast speed, then the fixed normal one.
constexpr float hunterFastSpeed = 15;
constexpr float hunterNormalSpeed = 7;
constexpr float hunterEffectTime = 3;
constexpr float hunterSpeedTime = 5;

void playClip(const Ref<Animation>& a, const char* clip) {
  if (a) a->play(clip);
}

void show(const Ref<GameObject>& g, bool on) {
  if (g) g->setActive(on);
}

}  // namespace

// These are the ends of the pickups, each reached by name from the invoke in the method that
// starts it. Freeze and speed share resetSpeedBonus, since both go back to resetVelocity and the
// idle clip.
void PlayerSettings::registerPickupMethods(MethodTable& t) {
  t.add("resetSpeedBonus", [this] {
    if (float* speed = moverSpeed()) *speed = resetVelocity;
    playClip(freezeAnim, "freezeidleFinder");
  });
  t.add("resetGuardBonus", [this] {
    inGuard = false;
    playClip(guardAnim, "guardidle");
  });
  t.add("resetFireArrow", [this] {
    if (CrossbowLink* bow = arbaletControl.link()) bow->fireefect = false;
    show(FireArbalet, false);
  });
  t.add("resetHealthEfect", [this] { show(HealthEfectPartical, false); });
  t.add("resetSpeedUpEfect", [this] {
    if (aprController) aprController->moveSpeed = hunterNormalSpeed;
    show(SpeedUpEfectPartical, false);
  });
}

// The computer's finder walks by its controller's speed, everyone else by
// the body's.
float* PlayerSettings::moverSpeed() {
  if (isBot) {
    if (FinderBotLink* bot = finderBotController.link()) return &bot->moveSpeed;
  } else if (APRController* body = aprController.get()) {
    return &body->moveSpeed;
  }
  log::debug("pickups", name() + ": no mover whose speed a pickup could change");
  return nullptr;
}

void PlayerSettings::takePickup(const Vec3& pos) {
  if (ParticleSystem* p = bonusGetPart.get()) {
    // Moved before it plays, so the burst appears where the pickup lay.
    p->transform().setPosition(pos);
    p->play();
  }
  if (bonusTakeSound) bonusTakeSound->play();
}

void PlayerSettings::speedPickup(const Vec3& pos, float speed, const char* clip) {
  if (float* s = moverSpeed()) {
    // The speed must be saved before it is overwritten, because resetSpeedBonus has no other
    // source for it. Without a mover the sound, clip and timer still run.
    resetVelocity = *s;
    *s = speed;
  }
  takePickup(pos);
  playClip(freezeAnim, clip);
  invoke("resetSpeedBonus", freezeTime);
}

void PlayerSettings::FreezeBonus(const Vec3& pos) { speedPickup(pos, lowVelocity, "freezeAnimFinder"); }
void PlayerSettings::SpeedBonus(const Vec3& pos) { speedPickup(pos, highVelocity, "speedAnimFinder"); }

void PlayerSettings::GuardBonus(const Vec3& pos) {
  inGuard = true;
  playClip(guardAnim, "guardOn");
  takePickup(pos);
  // The guard has no time of its own and lasts freezeTime, like the two speed pickups.
  invoke("resetGuardBonus", freezeTime);
}

void PlayerSettings::FireArrowEfect() {
  if (CrossbowLink* bow = arbaletControl.link()) bow->fireefect = true;
  show(FireArbalet, true);
  invoke("resetFireArrow", hunterEffectTime);
}

// The side goes to the match control, which is told at once; the avatar itself only shows the
// effect and hides it 3 s later.
void PlayerSettings::HealthEfect(int side) {
  if (GameControl* gc = gameControl.get()) gc->HealtHunterEfect(side);
  show(HealthEfectPartical, true);
  invoke("resetHealthEfect", hunterEffectTime);
}

void PlayerSettings::SpeedUpEfect() {
  // Writes to the body directly and not through moverSpeed, so a bot controller's speed stays
  // untouched. The body runs at 15 for 5 s and then gets 7, whatever it had before.
  if (aprController) aprController->moveSpeed = hunterFastSpeed;
  show(SpeedUpEfectPartical, true);
  invoke("resetSpeedUpEfect", hunterSpeedTime);
}

}  // namespace pd
