/*
 * Turns the hammer head's collisions and trigger entries into match results, sounds, particles and
 * camera movement. The start step gathers the sounds, particle store and avatar settings that the
 * contact handlers use later. Each collision is sorted by the other object's tag; getHit then
 * limits strikes on the opponent to one, while hitBox briefly blocks repeated crate and barrel
 * hits. Bullets report through their own pair of methods, and the gun's routine is stopped here
 * when a strike or a fall ends its use.
 */
#include "core/hammer/collision_control.h"

#include <algorithm>

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/crates/prop_hit.h"
#include "core/effects/particle_repo.h"
#include "core/hammer/chicken_control.h"
#include "platform/physics/collider.h"
#include "core/match/game_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/collision.h"

namespace pd {

namespace {

Vec3 firstContact(const Collision& c, const Transform& fallback) {
  return c.contacts.empty() ? fallback.position() : c.contacts.front().point;
}

}  // namespace

// The match controller holds the field's shared hit sounds. Until it
// declares a list, the hammer keeps the one the scene gave it.
template <class Match>
void CollisionControl::copyMatchSounds(Match& gc) {
  // These tests need Match to be a template parameter: with the concrete type, naming an
  // undeclared member would be a compile error instead of a false condition.
  if constexpr (requires { gc.hammerMetalSound; }) hammerMetalSound = gc.hammerMetalSound;
  if constexpr (requires { gc.hammerHitSound; }) hammerHitSound = gc.hammerHitSound;
  if constexpr (requires { gc.chickenPopSound; }) chickenPopSound = gc.chickenPopSound;
  if constexpr (requires { gc.chickenPopSound2; }) chickenPopSound2 = gc.chickenPopSound2;
  if constexpr (requires { gc.gunReload; }) gunReloadSound = gc.gunReload;
  if constexpr (requires { gc.gunFireSound; }) gunFireSound = gc.gunFireSound;
  if constexpr (requires { gc.bonusTakeSound; }) bonusTakeSound = gc.bonusTakeSound;
  if constexpr (requires { gc.boxHitSounds; }) boxHitSounds = gc.boxHitSounds;
  barrelHitSounds = gc.barrelHitSounds;
}

// Gives null when the hub's reference is empty or holds another kind of component, so callers must
// test the result.
CollisionControl* hammerRulesOf(const PlayerSettings& avatar) {
  return dynamic_cast<CollisionControl*>(avatar.collisionControl.get());
}

// The names must match the strings given to invoke: powerUp schedules checkNormal, and hitProp
// schedules resetHitBox.
void CollisionControl::registerMethods(MethodTable& m) {
  m.add("checkNormal", [this] { checkNormal(); });
  m.add("resetHitBox", [this] { resetHitBox(); });
}

void CollisionControl::start() {
  Engine& e = engine();
  gameControl = e.findObjectOfType<GameControl>();
  if (GameControl* gc = gameControl.get())
    copyMatchSounds(*gc);
  else
    log::debug("hammer", "no match controller: the hammer keeps the sounds the scene gave it");
  // Counted after the copy above, so the numbers fit the lists in use. Sounds added to
  // boxHitSounds later stay outside the bound passed to playRandom.
  boxSoundCount = static_cast<int>(boxHitSounds.size());
  barrelSoundCount = static_cast<int>(barrelHitSounds.size());
  partRepo = e.findObjectOfType<ParticleRepo>();
  myPlayerSettings = gameObject().getComponentInParent<PlayerSettings>();
}

// A negative bound means the whole list. Otherwise the smaller of bound and size applies: five
// sounds with a bound of 3 draw from indexes 0 to 2, and an empty list plays nothing.
void CollisionControl::playRandom(const std::vector<Ref<AudioSource>>& list, int bound) {
  int n = static_cast<int>(list.size());
  if (bound >= 0) n = std::min(n, bound);
  if (n <= 0) return;
  if (AudioSource* s = list[engine().random().rangeInt(0, n)].get()) s->play();
}

void CollisionControl::hitText(const Vec3& point) {
  if (partRepo) playAt(partRepo->getText(), point);
}

void CollisionControl::onCollisionEnter(const Collision& c) {
  GameObject* other = c.gameObject;
  if (!other) return;
  const bool opponent = (other->compareTag("player1") && whatPlayer == 2) ||
                        (other->compareTag("player2") && whatPlayer == 1);
  if (opponent && !getHit) strike(c);
  // Props are skipped while hitBox is set, but the TNT branch below has no such pause.
  if (!hitBox && (other->compareTag("Box") || other->compareTag("Barrel")))
    hitProp(*other, firstContact(c, other->transform()));
  if (other->compareTag("tntBox")) {
    collisionPoint = firstContact(c, other->transform());
    // The pd:: prefix picks the free function; unqualified, the name would find the private member
    // hitProp, which takes other arguments.
    pd::hitProp(*other, collisionPoint, boxForce);
    playRandom(boxHitSounds, boxSoundCount);
  }
  if (other->compareTag("Hammer")) clash(firstContact(c, transform()));
  if (other->compareTag("Chicken")) killChicken(*other);
}

void CollisionControl::strike(const Collision& c) {
  playRandom(hammerHitSound);
  // Looked up once and kept, so a target set in the scene takes precedence over the struck
  // object's parents.
  if (!targetPlayerSettings) targetPlayerSettings = c.gameObject->getComponentInParent<PlayerSettings>();
  collisionPoint = firstContact(c, c.gameObject->transform());
  // Only the firing loop ends here. inHammerGun stays true so that checkNormal can still hide the
  // gun through stopGun.
  if (inHammerGun) stopRoutine(gunCor);
  if (myPlayerSettings) myPlayerSettings->setWinner();
  if (targetPlayerSettings)
    targetPlayerSettings->setCollision(collisionPoint);
  else
    log::debug("hammer", "struck '" + c.gameObject->name + "', which belongs to no avatar");
  hitText(collisionPoint);
  getHit = true;
}

void CollisionControl::hitProp(GameObject& prop, const Vec3& point) {
  collisionPoint = point;
  if (partRepo) playAt(partRepo->getGround(), point);
  pd::hitProp(prop, point, boxForce);
  playRandom(boxHitSounds, boxSoundCount);
  hitBox = true;
  // For 0.2 seconds further crate and barrel contacts are ignored, so a prop bouncing against the
  // head does not repeat the force and sound.
  invoke("resetHitBox", 0.2f);
}

void CollisionControl::clash(const Vec3& point) {
  if (gameControl && gameControl->camControl) gameControl->camControl->hammerRot();
  playRandom(hammerMetalSound);
  if (partRepo) playAt(partRepo->getHammer(), point);
}

void CollisionControl::killChicken(GameObject& hit) {
  chickenControl* chicken = hit.getComponentInParent<chickenControl>();
  // The struck collider may sit on a child, hence the search in the parents. A chicken whose
  // canGetDamage is still false survives the blow.
  if (!chicken || !chicken->canGetDamage) return;
  for (const Ref<AudioSource>* s : {&chickenPopSound, &chickenPopSound2})
    if (*s) (*s)->play();
  if (partRepo) playAt(partRepo->getChicken(), chicken->transform().position());
  // Destroyed last, because the particle above still needs its position.
  engine().destroy(&chicken->gameObject());
}

void CollisionControl::onTriggerEnter(Collider& other) {
  if (!other.compareTag("WallOff")) return;
  playRandom(hammerHitSound);
  if (inHammerGun) stopRoutine(gunCor);
  GameControl* gc = gameControl.get();
  if (!gc) return;
  if (whatPlayer == 1)
    gc->wallOffDead1();
  else if (whatPlayer == 2)
    gc->wallOffDead2();
}

void CollisionControl::bulletShotWin() {
  // Restores the hammer first, which also ends the firing loop.
  checkNormal();
  if (myPlayerSettings) myPlayerSettings->setWinner();
}

void CollisionControl::bulletShotLose(int whatBullet, const Vec3& point) {
  // The numbers cross over: 2 concerns player 1's hammer and 1 concerns player 2's. Bullet 1 on
  // player 1's hammer is ignored.
  const bool mine = (whatBullet == 2 && whatPlayer == 1) || (whatBullet == 1 && whatPlayer == 2);
  if (!mine) return;
  if (myPlayerSettings) myPlayerSettings->setCollision(point);
  hitText(point);
}

}  // namespace pd
