/*
 * Sets up a sniper round and runs what both sides share during it. start gives the guns one common
 * type before the boxes begin to spawn, and startGame later sets the crosshairs moving and passes
 * on withBot, which must be set by then. While isStarted holds, update turns the bodies towards
 * their targets. A bonus goes to the crosshair, body and particles of its side and ends through a
 * delayed call found by name.
 */
#include "minigames_second/sniper/sniper_control.h"

#include <string>

#include "minigames_second/sniper/band_spawn_control.h"
#include "minigames_second/sniper/gun_press_control.h"
#include "minigames_second/sniper/target_move_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/render/particles.h"

namespace pd {

// These names must match the strings that bonus puts together, or a bonus would start and not end.
void sniperControl::registerMethods(MethodTable& t) {
  t.add("waitIce1", [this] { bonusEnd(1, true); });
  t.add("waitIce2", [this] { bonusEnd(2, true); });
  t.add("waitFire1", [this] { bonusEnd(1, false); });
  t.add("waitFire2", [this] { bonusEnd(2, false); });
}

void sniperControl::show(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->setActive(on);
}

// With 2 rounds left, icons 0 and 1 show and 2 to 4 are hidden. Zero or less hides the whole row;
// 5 or more shows it.
void sniperControl::magazine(const std::array<Ref<GameObject>, kMagazineIcons>& icons, int left) {
  for (int i = 0; i < kMagazineIcons; ++i) show(icons[static_cast<size_t>(i)], i < left);
}

// The round's gun type, its models and panels, then the boxes.
void sniperControl::start() {
  whatGunType = engine().random().rangeInt(1, 4);
  const bool single = whatGunType != 3;
  show(bulletSingle11, single);
  show(bulletSingle12, single);
  show(bulletAuto11, !single);
  show(bulletAuto12, !single);
  const std::array<Ref<GameObject>, 3>& models = whatGunType == 1 ? _ShotGuns1 : whatGunType == 2 ? _Snipers2 : _Autos3;
  for (const Ref<GameObject>& m : models) show(m, true);
  // The computer's gun gets the type too, whether or not it will play, so the sides have equal
  // weapons in either mode.
  for (const Ref<gunPressControl>* g : {&gunPressControl1, &gunPressControl2, &gunPressControlBot})
    if (gunPressControl* gun = g->get()) gun->whatGunType = whatGunType;
  if (pd::bandSpawnControl* spawner = bandSpawnControl.get())
    spawner->startSpawn();
  else
    log::debug("sniper", "no box spawner; the bands stay empty");
}

// The computer's crosshair starts, and the spawner and gun 1 learn of the computer, when withBot
// is already set; setting it afterwards would not reach them.
void sniperControl::startGame() {
  for (const Ref<targetMoveControl>* c : {&targetMoveControl1, &targetMoveControl2})
    if (targetMoveControl* cross = c->get()) cross->startTargetMove();
  if (!withBot) return;
  if (pd::bandSpawnControl* spawner = bandSpawnControl.get()) spawner->withBot = true;
  if (targetMoveControl* cross = targetMoveControlBot.get()) cross->startTargetMove();
  if (gunPressControl* gun = gunPressControl1.get()) gun->withBot = true;
}

void sniperControl::update() {
  if (!isStarted) return;
  auto face = [](const Ref<Transform>& body, const Ref<Transform>& target) {
    Transform* b = body.get();
    const Transform* t = target.get();
    // The body's present rotation goes along as the fallback for when the two positions give no
    // usable direction.
    if (b && t) b->setRotation(lookRotationOr(t->position() - b->position(), b->rotation()));
  };
  face(body1, targetTransform1);
  if (withBot)
    face(bodyBot, targetTransformBot);
  else
    face(body2, targetTransform2);
}

// Any side other than 1 counts as side 2, which is the computer's while withBot is set. bodyAnimOf
// follows the same rule, so the crosshair and the body of a bonus belong to the same shooter.
targetMoveControl* sniperControl::crosshairOf(int side) const {
  if (side == 1) return targetMoveControl1.get();
  return withBot ? targetMoveControlBot.get() : targetMoveControl2.get();
}

Animation* sniperControl::bodyAnimOf(int side) const {
  if (side == 1) return bodyAnim1.get();
  return withBot ? bodyAnimBot.get() : bodyAnim2.get();
}

void sniperControl::iceBonus1() { bonus(1, true); }
void sniperControl::iceBonus2() { bonus(2, true); }
void sniperControl::fireBonus1() { bonus(1, false); }
void sniperControl::fireBonus2() { bonus(2, false); }

// The particles depend on the side alone, so the computer uses player 2's.
void sniperControl::bonus(int side, bool ice) {
  const Ref<ParticleSystem>& part = side == 1 ? (ice ? p1IcePart : p1FirePart) : (ice ? p2IcePart : p2FirePart);
  if (ParticleSystem* p = part.get()) p->play();
  if (Animation* a = bodyAnimOf(side)) a->play(ice ? "bodyIceAnim" : "bodyFireAnim");
  if (targetMoveControl* cross = crosshairOf(side)) ice ? cross->iceBonusOn() : cross->fireBonusOn();
  // Ice on side 2 gives "waitIce2", which calls bonusEnd(2, true) after 10 seconds.
  invoke(std::string(ice ? "waitIce" : "waitFire") + std::to_string(side), kBonusSeconds);
}

// Picks particles, body and crosshair by the same choices as bonus; change both together, or an
// effect started on one object would be stopped on another.
void sniperControl::bonusEnd(int side, bool ice) {
  const Ref<ParticleSystem>& part = side == 1 ? (ice ? p1IcePart : p1FirePart) : (ice ? p2IcePart : p2FirePart);
  if (ParticleSystem* p = part.get()) p->stop();
  if (Animation* a = bodyAnimOf(side)) a->play("bodyIdleAnim");
  if (targetMoveControl* cross = crosshairOf(side)) ice ? cross->iceBonusOff() : cross->fireBonusOff();
}

}  // namespace pd
