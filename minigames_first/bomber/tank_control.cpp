/*
 * Fires a tank's shells, reloads it and applies its timed pickups. Players fire through a key or
 * GunFireButton and the computer through a loop that checks the aim measured in fixedUpdate; all
 * of them end in gunFire, which refuses a shot unless the tank is loaded, started and not
 * finished. A shot empties the gun and starts capacityCorot, which lights the lamps and loads it
 * again. Each pickup changes a value and schedules by name the method that puts it back, so those
 * names must match the ones in registerMethods.
 */
#include "minigames_first/bomber/tank_control.h"

#include "core/effects/particle_repo.h"
#include "minigames_first/bomber/chick_bomb.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/diag/log.h"
#include "platform/input/input_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"

namespace pd {

namespace {
constexpr int kLamps = 5;
constexpr float kTickPitchStep = 0.02f;

void playClip(const Ref<Animation>& anim, const char* clip) {
  if (anim) anim->play(clip);
}
void playSystem(ParticleSystem* p) {
  if (p) p->play();
}
void stopSystem(ParticleSystem* p) {
  if (p) p->stop();
}
}  // namespace

void tankControl::registerMethods(MethodTable& m) {
  m.add("GunFireButton", [this] { GunFireButton(); });
  m.add("freezeEnd", [this] { freezeEnd(); });
  m.add("fireEnd", [this] { fireEnd(); });
  m.add("speedEnd", [this] { speedEnd(); });
  m.add("gunBiggerEnd", [this] { gunBiggerEnd(); });
  m.add("gunSmallerEnd", [this] { gunSmallerEnd(); });
}

ParticleRepo* tankControl::repo() {
  if (!partRepos) partRepos = engine().findObjectOfType<ParticleRepo>();
  return partRepos.get();
}

// The tracks roll from the start of play, so both sides set off together
// however long the intro took.
void tankControl::startTank() {
  isStarted = true;
  // Fire pickups overwrite loadTime; fireEnd restores it from this copy, so the copy has to be
  // made before the first one.
  resetLoadTime = loadTime;
  if (Animator* a = tankAnimator.get()) a->setBool("isStarted", true);
}

void tankControl::startBot() {
  // The draw gives 1 or 2, so the firing angle is one or two times angleMultiplier; the wider one
  // accepts poorer aim and shoots more readily.
  smartness = rnd().rangeInt(1, 3);
  // With the computer's muzzle, gun animation and lamps in the shared fields, gunFire and
  // capacityCorot need no separate path.
  bombDirect = bombDirectBot;
  gunAnim = gunAnimBot;
  capacities = capacitiesBot;
  fireAngle = angleMultiplier * static_cast<float>(smartness);
  // Ends an earlier loop, so a second start does not leave two loops firing.
  stopRoutine(botCor);
  botCor = startRoutine(botFireLoop());
}

void tankControl::GunFireButton() {
  if (isBot || isFinished) return;
  gunFire();
}

void tankControl::update() {
  if (isBot || isFinished) return;
  const bool pressed = Input::getKeyDown(bombKey) || (inBot && Input::getKeyDown(bombKeyFor1p));
  if (pressed) gunFire();
}

// The computer only measures; its fire loop decides at its own ticks.
void tankControl::fixedUpdate() {
  if (!isStarted || !isBot) return;
  Transform* target = bombTransform.get();
  Transform* muzzle = bombDirect.get();
  if (!target || !muzzle) {
    // Cleared so that the fire loop does not act on an old measurement.
    inDirection = false;
    return;
  }
  bombVector = target->position() - transform().position();
  bombVector.y = 0;
  currentAngle = angle(bombVector, muzzle->forward());
  inDirection = currentAngle < fireAngle;
}

Routine tankControl::botFireLoop() {
  while (true) {
    co_await waitSeconds(gunTime);
    // A tick without aim or with an empty gun is simply passed over; the next chance comes gunTime
    // seconds later.
    if (inDirection) gunFire();
  }
}

chickBomb* tankControl::takeShell(ParticleRepo& pool) {
  return whatTankPlayer == 2 ? pool.getChickRed() : pool.getChickBlue();
}

// Once a side is wrecked nothing fires any more, the computer included.
void tankControl::gunFire() {
  if (!inFull || !isStarted || isFinished) return;
  Transform* muzzle = bombDirect.get();
  ParticleRepo* pool = repo();
  if (!muzzle || !pool) {
    log::warning("bomber", "'" + gameObject().name + "' has no muzzle or shell pool; the shot is skipped");
    return;
  }
  chickBomb* shell = takeShell(*pool);
  if (!shell) return;  // the pool has said so; the tank stays loaded
  whatChickBomb = shell;
  playClip(gunAnim, "bomberGunAnim");
  setLamps(capacities, 0);
  launch(*shell);
  if (!gunSound.empty()) {
    const int pick = rnd().rangeInt(0, static_cast<int>(gunSound.size()));
    if (AudioSource* s = gunSound[static_cast<size_t>(pick)].get()) s->play();
  }
  whatSmokePart = pool->getSmoke();
  if (smokePart* smoke = whatSmokePart.get()) {
    smoke->transform().setPosition(muzzle->position());
    smoke->playPart();
  }
  // One reload at a time may drive the lamps. The new one waits before it does anything, so the
  // inFull = false below comes before it turns true again.
  stopRoutine(capacityCor);
  capacityCor = startRoutine(capacityCorot());
  if (chickInFuel) chickInFuel->setActive(false);
  inFull = false;
}

void tankControl::launch(chickBomb& shell) {
  // gunFire has checked bombDirect before calling; this dereference relies on it.
  const Transform& muzzle = *bombDirect;
  Transform& t = shell.transform();
  t.setParent(mainParent.get(), true);
  t.setPosition(muzzle.position());
  t.setRotation(muzzle.rotation());
  Vec3 scale = t.localScale();
  // Both pickups can be active at once and their factors then multiply: 1.5 and 0.5 would give
  // 0.75. A shell that went through resetChick comes in at scale 1.
  if (inBigger) scale *= biggerScaler;
  if (inSmaller) scale *= smallerScaler;
  t.setLocalScale(scale);
  // Activated only once placed and scaled, so that onEnable starts the flight effects at the
  // muzzle.
  shell.gameObject().setActive(true);
  if (Rigidbody* rb = shell.rb.get()) rb->addForce(muzzle.forward() * chickBombForce, ForceMode::Force);
}

void tankControl::setLamps(const std::vector<Ref<GameObject>>& lamps, int lit) {
  for (size_t i = 0; i < lamps.size(); ++i)
    if (GameObject* lamp = lamps[i].get()) lamp->setActive(static_cast<int>(i) < lit);
}

// `loadTime` is read at every wait, so a fire pickup speeds up the steps
// that start while it lasts.
Routine tankControl::capacityCorot() {
  // Six waits make a full reload: at a loadTime of 0.5 the lamps come on at 0.5, 1, 1.5, 2 and 2.5
  // seconds and the gun is loaded at 3.
  co_await waitSeconds(loadTime);
  if (AudioSource* tick = tankLoadSound.get()) tick->pitch = 1;
  for (int i = 0; i < kLamps; ++i) {
    if (AudioSource* tick = tankLoadSound.get()) {
      tick->pitch -= kTickPitchStep;
      tick->play();
    }
    setLamps(capacities, i + 1);
    co_await waitSeconds(loadTime);
  }
  if (chickInFuel) chickInFuel->setActive(true);
  inFull = true;
}

ParticleSystem* tankControl::effect(const Ref<ParticleSystem>& mine, const Ref<ParticleSystem>& bots) const {
  return isBot ? bots.get() : mine.get();
}

Animation* tankControl::gunScale() const { return isBot ? gunScaleAnimBot.get() : gunScaleAnim.get(); }

void tankControl::setAnimatorSpeed(float speed) {
  if (Animator* a = tankAnimator.get()) a->speed = speed;
}

void tankControl::FreezeBonus() {
  playClip(playerAnim, isBot ? "freezeAnimBot" : "freezeAnim");
  // Freeze and speed pickups write the same animator speed, so the later one wins.
  setAnimatorSpeed(freezeSlower);
  invoke("freezeEnd", freezeTime);
}

void tankControl::FireBonus() {
  loadTime = highLoadTime;
  playSystem(effect(fireParticle, fireParticleBot));
  invoke("fireEnd", fireTime);
}

void tankControl::SpeedBonus() {
  setAnimatorSpeed(speeder);
  playSystem(effect(speederParticle, speederParticleBot));
  invoke("speedEnd", speedTime);
}

void tankControl::GunBiggerBonus() {
  if (Animation* a = gunScale()) a->play("gunBigger");
  playSystem(effect(biggerParticle, biggerParticleBot));
  // Read at launch, so shells already in flight keep their size.
  inBigger = true;
  invoke("gunBiggerEnd", gunBigTime);
}

void tankControl::GunSmallerBonus() {
  if (Animation* a = gunScale()) a->play("gunSmaller");
  playSystem(effect(smallerParticle, smallerParticleBot));
  inSmaller = true;
  invoke("gunSmallerEnd", gunSmallTime);
}

// A wrecked tank's animator stays stopped when a pickup runs out.
void tankControl::freezeEnd() {
  playClip(playerAnim, isBot ? "freezeAnimBotidle" : "freezeidle");
  if (!isFinished) setAnimatorSpeed(1);
}

void tankControl::fireEnd() {
  loadTime = resetLoadTime;
  stopSystem(effect(fireParticle, fireParticleBot));
}

void tankControl::speedEnd() {
  if (!isFinished) setAnimatorSpeed(1);
  stopSystem(effect(speederParticle, speederParticleBot));
}

void tankControl::gunBiggerEnd() {
  if (Animation* a = gunScale()) a->play("gunBiggerDown");
  stopSystem(effect(biggerParticle, biggerParticleBot));
  inBigger = false;
}

void tankControl::gunSmallerEnd() {
  if (Animation* a = gunScale()) a->play("gunSmallerUp");
  stopSystem(effect(smallerParticle, smallerParticleBot));
  // From here the next shell launches without the smaller factor.
  inSmaller = false;
}

}  // namespace pd
