/*
 * A box passes through a loop of states: riding a band, opened by one hit, settled by the next,
 * then back in the spawner's pool. checkToBorn() lets hits in and hands them by kind to a handler,
 * which reads isBorn to tell a first hit from a second. waitBorn() raises that flag shortly after
 * the opening. The hit handlers and the return zones all end in pool(), which resets what the next
 * trip depends on.
 */
#include "minigames_second/sniper/band_box_control.h"

#include <algorithm>
#include <string>

#include "core/match/game_control.h"
#include "minigames_second/sniper/band_spawn_control.h"
#include "minigames_second/sniper/sniper_band_control.h"
#include "minigames_second/sniper/sniper_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "platform/time/time.h"

namespace pd {

namespace {

void play(const Ref<AudioSource>& s) {
  if (AudioSource* a = s.get()) a->play();
}

void show(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->setActive(on);
}

void playAt(const Ref<ParticleSystem>& p, const Vec3& at) {
  if (ParticleSystem* s = p.get()) {
    s->transform().setPosition(at);
    s->play();
  }
}

void textAt(const Ref<Animation>& a, const Vec3& at) {
  if (Animation* anim = a.get()) {
    anim->transform().setPosition(at);
    anim->play();
  }
}

// Handlers that pass this check can treat "not side 1" as side 2.
bool validSide(int side) { return side == 1 || side == 2; }

}  // namespace

void bandBoxControl::registerMethods(MethodTable& t) {
  t.add("waitCheck", [this] { waitCheck(); });
  t.add("waitBorn", [this] { waitBorn(); });
}

void bandBoxControl::start() {
  // lookAlong() and pool() return to these values, so they have to be taken before a gold box is
  // first turned.
  resetRot = transform().localEulerAngles();
  resetScale = transform().localScale();
  reverseScale = Vec3(-1, resetScale.y, resetScale.z);
}

void bandBoxControl::enterBand(int whatDirect) {
  // Speed left from an earlier band or a fall would otherwise carry over into the new direction. A
  // whatDirect of 0 counts as right.
  stop();
  bandDirect = whatDirect < 0 ? vec3::left : vec3::right;
  onBand = true;
}

void bandBoxControl::fixedUpdate() {
  Rigidbody* body = rb.get();
  if (!body) return;
  if (onBand) {
    const Vec3 v = body->velocity();
    // The cap scales the whole velocity, falling included: (3, -4, 0) has length 5 and becomes
    // (1.2, -1.6, 0) at maxSpeed 2. It acts before this step's force is added.
    if (magnitude(v) > maxSpeed) body->setVelocity(normalized(v) * maxSpeed);
    body->addForce(bandDirect * bandSpeed, ForceMode::Acceleration);
  }
  // The gold box flies by position, not by velocity; normalizing keeps its speed at goldFlySpeed
  // whatever the slant of moveDirect.
  if (isBorn && whatBox == kGoldBox)
    transform().setPosition(transform().position() + normalized(moveDirect) * goldFlySpeed * Time::deltaTime());
}

void bandBoxControl::onTriggerEnter(Collider& other) {
  // An opened box no longer takes orders from a band, so a flying gold box is not carried off, but
  // the "Automat" zone collects open and closed boxes alike.
  if (other.compareTag("Barrel") && !isBorn) {
    if (const auto* band = other.gameObject().getComponent<sniperBandControl>()) enterBand(band->whatDirect);
  } else if (other.compareTag("Automat")) {
    sendToList();
  }
}

// An opened box turns off walls, the bands and other boxes.
void bandBoxControl::onCollisionEnter(const Collision& c) {
  if (!isBorn || !c.collider) return;
  const Collider& other = *c.collider;
  if (!other.compareTag("Wall") && !other.compareTag("Barrel") && !other.compareTag("Box")) return;
  // Removes the push the physics gave on impact, since the flight itself does not use velocity.
  stop();
  if (c.contacts.empty()) return;
  // A direction of (0.4, 1, 0) against a ceiling with normal (0, -1, 0) turns into (0.4, -1, 0).
  // Without a contact there is no normal, so the old direction stays.
  moveDirect = reflect(moveDirect, normalized(c.contacts.front().normal));
  lookAlong();
}

void bandBoxControl::lookAlong() {
  // With x at exactly 0 neither line applies and the box keeps the way it was facing.
  if (moveDirect.x > 0) transform().setLocalScale(resetScale);
  if (moveDirect.x < 0) transform().setLocalScale(reverseScale);
  transform().setLocalRotation(lookRotationOr(moveDirect, transform().localRotation()));
}

void bandBoxControl::stop() {
  if (Rigidbody* body = rb.get()) {
    body->setVelocity(Vec3(0));
    body->setAngularVelocity(Vec3(0));
  }
}

void bandBoxControl::sendToList() { pool(); }

// Idempotent: a box already back in its pool stays as it is. Giving it back
// drops its pending opening and hit guard, so its next trip starts closed
// and takes hits at once.
bool bandBoxControl::pool() {
  bandSpawnControl* spawner = spawnControl.get();
  ScenePool<GameObject>* list = spawner ? &spawner->poolOf(whatBox) : nullptr;
  // A hit and a return zone can both send the same box back; without this test normalCount would
  // go down twice for it.
  if (list && list->contains(&gameObject())) return false;
  onBand = false;
  stop();
  isBorn = false;
  if (whatBox == kEmptyBox) {
    show(iceGame, false);
    show(fireGame, false);
  } else {
    show(pinataGame, false);
  }
  if (whatBox == kGoldBox) {
    // Undoes what hitGold() and lookAlong() changed, so the next trip starts upright and falls
    // onto the band again.
    transform().setLocalScale(resetScale);
    transform().setLocalEulerAngles(resetRot);
    if (Rigidbody* body = rb.get()) body->setUseGravity(true);
  }
  show(boxGame, true);
  gameObject().setActive(false);
  if (!spawner) return true;
  list->giveBack(&gameObject());
  // Giving the box back can drop the waitCheck() still pending from the last hit, and nothing else
  // would raise this flag again.
  inCheck = true;
  if (whatBox == kPinataBox || whatBox == kGoldBox) --spawner->normalCount;
  spawner->removeFromList(whatBox, &gameObject());
  return true;
}

void bandBoxControl::checkToBorn(int whatBullet) {
  if (!inCheck) return;
  inCheck = false;
  // Scheduled before the handler runs, because the handler may pool the box and that has to find
  // the timer already pending in order to drop it.
  invoke("waitCheck", 0.2f);
  switch (whatBox) {
    case kEmptyBox: hitEmpty(whatBullet); break;
    case kPinataBox: hitPinata(whatBullet); break;
    case kGoldBox: hitGold(whatBullet); break;
    case kBombBox: hitBomb(whatBullet); break;
    default: break;
  }
}

// The opening sound and look of a pinata or gold box.
void bandBoxControl::open() {
  if (AudioSource* s = chickBornSound.get()) {
    // Limits the draw to clips that exist: a count of 6 with 4 clips draws from 4. The warning is
    // given once per box because this runs at each opening.
    const int n = std::min(chickClipCount, static_cast<int>(chickBornClips.size()));
    if (n < chickClipCount && !warnedClipCount_) {
      log::warning("sniper", "chickClipCount " + std::to_string(chickClipCount) + " is beyond its " +
                                 std::to_string(chickBornClips.size()) + " clips; using those");
      warnedClipCount_ = true;
    }
    if (n > 0) {
      s->clip = chickBornClips[static_cast<size_t>(engine().random().rangeInt(0, n))];
      s->play();
    }
  }
  play(boxSound);
  show(boxGame, false);
  show(pinataGame, true);
}

void bandBoxControl::hitEmpty(int side) {
  bandSpawnControl* spawner = spawnControl.get();
  const bool used = !spawner || spawner->isBonusUsed;
  // Draws 0 to 4, so one box in five becomes a bonus; the others go back to the pool on this first
  // hit. Opening a bonus sets isBonusUsed, and while that holds the second hit draws nothing new
  // and the stored 4 leads it on to the payout.
  if (!used) bonusCount = engine().random().rangeInt(0, 5);
  if (bonusCount != 4) {
    if (used) bonusCount = 0;
    play(boxSound);
    pool();
    return;
  }
  if (!isBorn) {
    if (spawner) spawner->isBonusUsed = true;
    whatBonus = engine().random().rangeInt(0, 2);
    play(boxSound);
    show(boxGame, false);
    show(whatBonus == 0 ? iceGame : fireGame, true);
    invoke("waitBorn", 0.1f);
    return;
  }
  play(bonusSound);
  const bool ice = whatBonus == 0;
  pool();
  pd::sniperControl* game = sniperControl.get();
  if (!game || !validSide(side)) return;
  // Fire helps the side that takes it, ice slows the other one.
  if (side == 1) {
    if (ice) game->iceBonus2(); else game->fireBonus1();
  } else {
    if (ice) game->iceBonus1(); else game->fireBonus2();
  }
}

// A pinata or gold box's second hit: back to the pool, and the shooter's
// points with their effects.
void bandBoxControl::scored(int side, const Ref<AudioSource>& sound, const Ref<Animation>& text1,
                            const Ref<Animation>& text2) {
  play(sound);
  pool();
  // A hit from an unknown side still uses up the box but brings no effects and no points.
  if (!validSide(side)) return;
  const Vec3 at = transform().position();
  playAt(side == 1 ? chickPart1 : chickPart2, at);
  if (AudioSource* s = (side == 1 ? chickSound1 : chickSound2).get()) {
    s->pitch = engine().random().rangeFloat(1.1f, 1.4f);
    s->play();
  }
  textAt(side == 1 ? text1 : text2, at);
  if (GameControl* gc = gameControl.get()) side == 1 ? gc->sniperPoint1(point) : gc->sniperPoint2(point);
}

void bandBoxControl::hitPinata(int side) {
  if (!isBorn) {
    open();
    // The flag rises after 0.1 s, inside the 0.2 s hit guard, so the next accepted hit finds the
    // box open: one at 0.15 s is ignored, one at 0.25 s scores.
    invoke("waitBorn", 0.1f);
    return;
  }
  scored(side, pinataSound, normalPointTextAnim1, normalPointTextAnim2);
}

// A gold box flies up and to the side, away from the side of the field it
// was opened on.
void bandBoxControl::hitGold(int side) {
  if (!isBorn) {
    open();
    // The band's force and gravity are both switched off, or they would bend the straight flight
    // that fixedUpdate() makes.
    onBand = false;
    if (Rigidbody* body = rb.get()) body->setUseGravity(false);
    randomX = engine().random().rangeFloat(0.3f, 0.5f);
    // On the right half a draw of 0.4 becomes -0.6, so the box heads left along (-0.6, 1, 0); on
    // the left half it stays 0.4 and heads right.
    if (transform().localPosition().x >= 0) randomX -= 1;
    moveDirect = vec3::up + vec3::right * randomX;
    lookAlong();
    // Flight and bouncing wait for isBorn, hence the much shorter delay than for the other kinds.
    // The 0.2 s hit guard still holds off the second hit.
    invoke("waitBorn", 0.01f);
    return;
  }
  scored(side, goldSound, goldPointTextAnim1, goldPointTextAnim2);
}

// A revealed bomb is no target any more; its second hit costs the shooter.
void bandBoxControl::hitBomb(int side) {
  bandSpawnControl* spawner = spawnControl.get();
  if (!isBorn) {
    play(boxSound);
    show(boxGame, false);
    show(pinataGame, true);
    invoke("waitBorn", 0.1f);
    if (spawner) side == 2 ? spawner->removeBombForCpu(&gameObject()) : spawner->removeBombForCpu2(&gameObject());
    return;
  }
  // Read before pool() so the effects appear where the bomb was hit, whatever happens to the box
  // on its return.
  const Vec3 at = transform().position();
  pool();
  if (!validSide(side)) return;
  if (AudioSource* s = (side == 1 ? ahSound1 : ahSound2).get()) {
    // No more than the first two clips are drawn from, and an empty list leaves the hit without a
    // cry.
    const int n = std::min(2, static_cast<int>(ahClips.size()));
    if (n > 0) {
      s->clip = ahClips[static_cast<size_t>(engine().random().rangeInt(0, n))];
      s->play();
    }
  }
  playAt(side == 1 ? bombPart1 : bombPart2, at);
  textAt(side == 1 ? reducePointTextAnim1 : reducePointTextAnim2, at);
  if (GameControl* gc = gameControl.get()) side == 1 ? gc->sniperBombPoint1(point) : gc->sniperBombPoint2(point);
}

}  // namespace pd
