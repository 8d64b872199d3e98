/*
 * Carries a shell from launch to burst. Touching the ground switches it from flight under physics
 * to a walk whose velocity is rewritten each physics step, walls turn it, and a chicken, a crate
 * or a tank bursts it. Crates and chickens arrive as collisions, tanks and pickups as triggers.
 * Each burst ends in backToPool, which clears the shell's state so that the next launch starts
 * from a known one.
 */
#include "minigames_first/bomber/chick_bomb.h"

#include <string>

#include "core/effects/particle_repo.h"
#include "core/keys/store_keys.h"
#include "minigames_first/bomber/bomb_bonus_move.h"
#include "minigames_first/bomber/roof_bomb.h"
#include "minigames_first/bomber/tank_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "platform/store/settings_store.h"

namespace pd {

namespace {
constexpr float kWallGuard = 0.1f;  // seconds before another wall can turn the shell
constexpr float kCrateSideKick = 1.5f;
}  // namespace

void chickBomb::registerMethods(MethodTable& m) {
  m.add("waitCol", [this] { inCollision = false; });
}

ParticleRepo* chickBomb::repo() {
  if (!partRepo) partRepo = engine().findObjectOfType<ParticleRepo>();
  return partRepo.get();
}

tankControl* chickBomb::ownTank() const { return whatChick == 2 ? tank2.get() : tank1.get(); }

void chickBomb::onEnable() {
  if (chickAnim) chickAnim->play("ChickenFly");
  if (flyParticle) flyParticle->play();
}

void chickBomb::fixedUpdate() {
  if (isGrounded && rb) rb->setVelocity(transform().forward() * moveForce);
}

void chickBomb::land() {
  isGrounded = true;
  if (chickAnim) {
    chickAnim->stop("ChickenFly");
    chickAnim->play("ChickenWalk 2");
  }
  if (flyParticle) flyParticle->stop();
}

// The wall turns the shell back the mirror way, flat on the ground.
void chickBomb::bounce(const Collision& c) {
  if (inCollision || c.contacts.empty() || !rb) return;
  cp = c.contacts.front();
  const Vec3 v = c.relativeVelocity;
  const Vec3 n = cp.normal;
  // Mirrors the reverse of v in the wall: v (3, 0, 1) with normal (1, 0, 0) gives (3, 0, -1), the
  // rebound of a shell that came in at (-3, 0, -1).
  lastVelocity = 2.0f * dot(v, n) * n - v;
  lastVelocity.y = 0;
  rb->setVelocity(lastVelocity);
  reverseQuat = lookRotationOr(normalized(lastVelocity), transform().rotation());
  // The turn matters as much as the velocity: a grounded shell is driven along its forward axis,
  // so the next fixedUpdate would otherwise send it back into the wall.
  transform().setRotation(reverseQuat);
  inCollision = true;
  invoke("waitCol", kWallGuard);
}

// A blue shell kicks the crate a little toward +x, a red one toward -x in
// the normal layout.
void chickBomb::pushCrate(GameObject& crate) {
  bombDirect = crate.transform().position() - transform().position();
  bombDirect.y = 0;
  if (whatChick == 1)
    bombDirect.x += kCrateSideKick;
  else if (prefs().getString(keys::JoystickLeftRightSC, "False") == "False")
    bombDirect.x -= kCrateSideKick;
  else
    bombDirect.x += kCrateSideKick;
  // The side kick goes in before normalising, so it bends the direction but not the strength: a
  // crate straight ahead at (0, 0, 1) gives (1.5, 0, 1) for a blue shell, about (3.3, 0, 2.2) at
  // the default force of 4.
  if (auto* body = crate.getComponent<Rigidbody>())
    body->addForce(normalized(bombDirect) * bombForce, ForceMode::VelocityChange);
}

void chickBomb::onCollisionEnter(const Collision& c) {
  if (!c.gameObject) return;
  GameObject& other = *c.gameObject;
  if (other.tag == "Ground") {
    land();
  } else if (other.tag == "Wall") {
    bounce(c);
  } else if (other.tag == "Chicken") {
    burst(true);
  } else if (other.tag == "tntBox") {
    // Pushed first, while the shell is still active and in place; the burst hides it and hands it
    // back.
    pushCrate(other);
    burst(true);
  }
}

void chickBomb::onTriggerEnter(Collider& other) {
  if (other.compareTag("player1") || other.compareTag("player2"))
    burst(false);
  else if (other.compareTag("Bonus"))
    takeBonus(other.gameObject());
}

void chickBomb::onTriggerExit(Collider& other) {
  // Stops the forced walk; physics alone carries the shell until it touches the ground again.
  if (other.compareTag("Box")) isGrounded = false;
}

void chickBomb::takeBonus(GameObject& pickup) {
  tankControl* tank = ownTank();
  pd::roofBomb* bomb = roofBomb.get();
  // The object's name picks the effect: five kinds act on the shell's own tank, two on the shared
  // bomb.
  const std::string& kind = pickup.name;
  bool known = true;
  if (kind == "FreezerBonus") {
    if (tank) tank->FreezeBonus();
  } else if (kind == "FireBonus") {
    if (tank) tank->FireBonus();
  } else if (kind == "SpeederBonus") {
    if (tank) tank->SpeedBonus();
  } else if (kind == "GunBiggerBonus") {
    if (tank) tank->GunBiggerBonus();
  } else if (kind == "GunSmallerBonus") {
    if (tank) tank->GunSmallerBonus();
  } else if (kind == "BombBiggerBonus") {
    if (bomb) bomb->biggerBonus();
  } else if (kind == "BombSmallerBonus") {
    if (bomb) bomb->smallerBonus();
  } else {
    known = false;
  }
  if (!known) {
    log::warning("bomber", "pickup '" + kind + "' is not a kind the shells know; left where it is");
    return;
  }
  if (ParticleSystem* p = bonusGetPart.get()) {
    p->transform().setPosition(pickup.transform().position());
    p->play();
  }
  if (AudioSource* s = bonusTakeSound.get()) s->play();
  bombBonusMove = pickup.getComponent<pd::bombBonusMove>();
  if (pd::bombBonusMove* move = bombBonusMove.get()) move->takeBonus();
}

void chickBomb::burst(bool withChickSound) {
  ParticleRepo* pool = repo();
  const Vec3 at = transform().position();
  if (pool) {
    whatBombPart = pool->getBombPart();
    playAt(whatBombPart.get(), at);
  }
  if (withChickSound) {
    if (pd::roofBomb* bomb = roofBomb.get()) bomb->chickSoundPlay();
  }
  gameObject().setActive(false);
  if (pool) {
    whatChickenPart = whatChick == 2 ? pool->getRedFur() : pool->getBlueFur();
    playAt(whatChickenPart.get(), at);
  }
  backToPool();
}

void chickBomb::resetChick() {
  // launch multiplies the scale it finds, so a shell enlarged by a pickup must go back to 1 or the
  // next enlargement would build on it.
  transform().setLocalScale(Vec3(1));
  stopAllRoutines();
  // Drops a pending waitCol, which could otherwise lift the wall guard during a later flight.
  cancelInvoke();
  inCollision = false;
  if (rb) {
    rb->setVelocity(vec3::zero);
    rb->setAngularVelocity(vec3::zero);
  }
  isGrounded = false;
}

void chickBomb::backToPool() {
  resetChick();
  ParticleRepo* pool = repo();
  if (!pool) {
    log::debug("bomber", "'" + gameObject().name + "' has no pool to return to");
    return;
  }
  if (whatChick == 2)
    pool->listChickRed(this);
  else
    pool->listChickBlue(this);
}

}  // namespace pd
