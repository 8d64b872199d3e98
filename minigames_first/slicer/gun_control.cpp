#include "minigames_first/slicer/gun_control.h"

#include <algorithm>

#include "core/effects/particle_repo.h"
#include "minigames_first/slicer/fruit_control.h"
#include "minigames_first/slicer/slicer_bot_controller.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"

namespace pd {

namespace {

constexpr Color kCharging{1, 0, 0, 1};
constexpr Color kIdle{0, 0, 0, 1};

// The gun body's third material is its charge light. The material is
// written where the renderers share it, so every part that shows that
// light glows with it.
void tintChargeLight(GameObject* body, const Color& c) {
  Renderer* r = body ? body->getComponent<Renderer>() : nullptr;
  if (!r || r->sharedMaterials().size() < 3 || !r->sharedMaterials()[2]) {
    log::debug("slicer", "a gun body has no third material to light");
    return;
  }
  r->sharedMaterials()[2]->color = c;
}

}  // namespace

void GunControl::start() {
  fruitCount = static_cast<int>(fruits.size());
  partRepo = engine().findObjectOfType<ParticleRepo>();
}

void GunControl::startGun() {
  spawnCor = startRoutine(spawnTimer());
  countToBomb = engine().random().rangeInt(3, 5);
}

// Shots in flight fly on.
void GunControl::stopGun() { stopAllRoutines(); }

GunControl::Gun GunControl::gun(int which) const {
  if (which == 0) return {spawnPoint1.get(), gunAnim1.get(), gunAnim1Mat.get(), gunPart1.get()};
  return {spawnPoint2.get(), gunAnim2.get(), gunAnim2Mat.get(), gunPart2.get()};
}

Routine GunControl::spawnTimer() {
  Random& random = engine().random();
  for (;;) {
    co_await waitSeconds(0.5f);
    // A full field launches nothing and charges nothing, but still waits.
    if (fruitOnField < maxFruitOnField) {
      whatSpawn = random.rangeInt(0, 2);
      // A bomb due while another is in play becomes a fruit; the count
      // keeps rising until the field is clear of bombs.
      const bool bomb = fruitSpawnCount >= countToBomb && !inBomb;
      const Gun g = gun(whatSpawn);
      tintChargeLight(g.body, kCharging);
      if (g.charge) g.charge->play();
      co_await waitSeconds(0.3f);
      tintChargeLight(g.body, kIdle);
      if (g.flash) g.flash->play();
      if (bomb ? launchBomb(g) : launchFruit(g)) {
        playGunSound();
        ++fruitSpawnCount;
        ++fruitOnField;
      }
    }
    waitTime = random.rangeFloat(minWaitTime, maxWaitTime);
    co_await waitSeconds(waitTime);
  }
}

// The muzzle's pose and a shove along its forward axis.
void GunControl::fire(GameObject& shot, const Gun& g) {
  if (Rigidbody* rb = shot.getComponent<Rigidbody>())
    rb->addForce(g.muzzle->forward() * spawnForce, ForceMode::VelocityChange);
}

// An empty pool skips the launch and counts nothing, so no field slot is
// held by a bomb that never flew.
bool GunControl::launchBomb(const Gun& g) {
  if (!partRepo) {
    if (!warnedPools_) log::warning("slicer", "'" + gameObject().name + "' finds no effect pools; no bomb is launched");
    warnedPools_ = true;
    return false;
  }
  // The pool says so itself when it is empty.
  GameObject* bomb = partRepo->getBomb();
  if (!bomb || !g.muzzle) return false;
  whatBomb = bomb;
  bomb->transform().setPosition(g.muzzle->position());
  bomb->transform().setRotation(g.muzzle->rotation());
  bomb->setActive(true);
  fire(*bomb, g);
  inBomb = true;
  fruitSpawnCount = 0;
  countToBomb = engine().random().rangeInt(2, 5);
  return true;
}

bool GunControl::launchFruit(const Gun& g) {
  const int n = std::min(fruitCount, static_cast<int>(fruits.size()));
  GameObject* tpl = n > 0 ? fruits[static_cast<size_t>(engine().random().rangeInt(0, n))].get() : nullptr;
  if (!tpl || !tpl->getComponent<fruitControl>() || !g.muzzle) {
    if (!warnedFruit_)
      log::warning("slicer", "'" + gameObject().name + "' has no fruit to launch (a template missing or without its fruit); the launch is skipped");
    warnedFruit_ = true;
    return false;
  }
  GameObject* fruit = engine().instantiate(*tpl, g.muzzle->position(), g.muzzle->rotation(), mainParent.get());
  // Templates wait hidden in the scene; a launched fruit is live.
  fruit->setActive(true);
  spawned = fruit;
  fruitsInTable.emplace_back(fruit);
  fire(*fruit, g);
  if (inBot) {
    if (slicerBotController* bot = botController.get()) {
      bot->fruitsOnField.emplace_back(fruit);
      bot->checkFruit();
    }
  }
  return true;
}

void GunControl::playGunSound() {
  if (gunSound.empty()) {
    if (!warnedSound_) log::warning("slicer", "'" + gameObject().name + "' has no gun sound; launches are silent");
    warnedSound_ = true;
    return;
  }
  const int i = engine().random().rangeInt(0, static_cast<int>(gunSound.size()));
  if (AudioSource* s = gunSound[static_cast<size_t>(i)].get()) s->play();
}

void GunControl::removeFruitFromField(GameObject* fruit) {
  if (inBot)
    if (slicerBotController* bot = botController.get()) bot->removeFruit(fruit);
  std::erase_if(fruitsInTable, [fruit](const Ref<GameObject>& f) { return !f || f.get() == fruit; });
  --fruitOnField;
}

void GunControl::removeBombFromField() {
  inBomb = false;
  --fruitOnField;
}

}  // namespace pd
