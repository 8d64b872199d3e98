/*
 * Carries one pooled arrow from shot to return. playArrow activates it and sets the flight timer,
 * fixedUpdate drives it while inPlay holds, and the trigger handler sorts a contact into wall,
 * avatar, pinata or prop. Stops go through halt, which ends the drive and cancels the pending
 * return so that the caller can set a new one. An arrow in a pinata is also listed there, so that
 * the pinata can hand it back. sendArrowToList undoes the marks of the flight and gives the arrow
 * to ParticleRepo.
 */
#include "minigames_first/hunter/arrow_control.h"

#include <algorithm>

#include "core/avatar/player_settings.h"
#include "core/crates/prop_hit.h"
#include "core/effects/particle_repo.h"
#include "core/hammer/chicken_control.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "minigames_first/hunter/hunter_notes.h"
#include "minigames_first/hunter/pin_spawn_control.h"
#include "minigames_first/hunter/pinata_control.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/store/settings_store.h"
#include "platform/tween/render_tweens.h"

namespace pd {

namespace {

constexpr float kLifetime = 3;        // seconds an arrow flies at most
constexpr float kStuckSeconds = 2;    // in an avatar or a wall
constexpr float kPropSeconds = 0.1f;  // after a crate, barrel or TNT
constexpr float kPuffAfter = 1.75f;   // the wall puff, just before it goes
constexpr float kHitVolume = 0.35f;
constexpr Color kSide1{0, 0, 1, 1};
constexpr Color kSide2{1, 0, 0, 1};
const Color kFlash{1, 125.0f / 255, 125.0f / 255, 1};

bool soundOn() { return prefs().getInt(keys::whatSound) == 1; }

Color times(const Color& a, const Color& b) { return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); }

Renderer* bodyRenderer(GameObject* obj) { return obj ? obj->getComponent<Renderer>() : nullptr; }

}  // namespace

void arrowControl::registerMethods(MethodTable& m) {
  // These names must match the strings passed to invoke and cancelInvoke below.
  m.add("sendArrowToList", [this] { sendArrowToList(); });
  m.add("stopArrowForPinata", [this] { stopArrowForPinata(); });
  m.add("waitBox", [this] { waitBox(); });
}

void arrowControl::start() {
  for (const Ref<GameObject>* body : {&Player1Obje, &Player2Obje}) {
    const Color rest = body == &Player1Obje ? restColour1 : restColour2;
    if (Renderer* r = bodyRenderer(body->get())) tween::replaceTween(tween::color(*r, rest, 1));
  }
  // Built once, so arrowSpring must hold its value before start runs.
  jointSpring = JointSpring{arrowSpring, 1, 0};
  Engine& e = engine();
  gameControl = e.findObjectOfType<GameControl>();
  // The match controller holds the barrels' hit sounds; the rest are the
  // field's, given by the scene.
  if (GameControl* gc = gameControl.get(); gc && !gc->barrelHitSounds.empty()) barrelHitSounds = gc->barrelHitSounds;
  boxSoundCount = static_cast<int>(boxHitSounds.size());
  barrelSoundCount = static_cast<int>(barrelHitSounds.size());
  spawnSoundCount = static_cast<int>(spawnSounds.size());
  clipInts = static_cast<int>(pinataHitClips.size());
  if (!partRepo) partRepo = e.findObjectOfType<ParticleRepo>();
  myPlayerSettings = gameObject().getComponentInParent<PlayerSettings>();
}

// ---- Flight ----

void arrowControl::playArrow() {
  gameObject().setActive(true);
  if (soundOn()) {
    // The count was cached in start; taking the smaller of it and the live size keeps the index in
    // range. Before start has run the count is 0 and the shot is silent.
    const int n = std::min(spawnSoundCount, static_cast<int>(spawnSounds.size()));
    if (n > 0)
      if (AudioSource* s = spawnSounds[engine().random().rangeInt(0, n)].get()) s->play();
  }
  inPlay = true;
  // Brings back an arrow that hits nothing. Any stop cancels it through halt.
  invoke("sendArrowToList", kLifetime);
  if (MeshRenderer* view = arrowColor.get())
    if (MaterialPtr m = view->material()) m->color = whatArrow == 1 ? kSide1 : kSide2;
}

void arrowControl::fixedUpdate() {
  // The speed is written anew at each step, so drag or a glancing contact cannot slow the arrow
  // while inPlay is true.
  if (inPlay)
    if (Rigidbody* body = rb.get()) body->setVelocity(transform().forward() * speed);
}

// ---- Stops and returns ----

void arrowControl::halt() {
  // Must be cleared, or the next fixedUpdate would push the stopped arrow forward again.
  inPlay = false;
  if (Rigidbody* body = rb.get()) {
    body->setVelocity(Vec3(0));
    body->setAngularVelocity(Vec3(0));
    body->setUseGravity(false);
  }
  // Without this the flight timer would still run: an arrow that sticks after 2.5 s would leave
  // 0.5 s later instead of staying its 2 s. A second stop replaces the first one's return in the
  // same way.
  cancelInvoke("sendArrowToList");
}

void arrowControl::stopArrow() {
  halt();
  invoke("sendArrowToList", kStuckSeconds);
}

void arrowControl::stopArrowNow() {
  halt();
  invoke("sendArrowToList", kPropSeconds);
}

// The pinata returns it when it bursts or explodes.
void arrowControl::stopArrowForPinata() { halt(); }

void arrowControl::sendArrowToList() {
  if (GameObject* puff = particalPuff.get()) puff->setActive(false);
  inPlay = false;
  if (Rigidbody* body = rb.get()) {
    body->setVelocity(Vec3(0));
    body->setAngularVelocity(Vec3(0));
  }
  gameObject().setActive(false);
  if (Rigidbody* body = rb.get()) body->setKinematic(false);
  // Each hit adds a new joint, so one left here would tie the next shot to the last victim or
  // pinata.
  if (HingeJoint* j = joint.get()) engine().destroy(j);
  joint = nullptr;
  pinataControl = nullptr;
  if (ParticleRepo* repo = partRepo.get()) repo->listArrow(this);
  isJointed = false;
}

void arrowControl::sendArrowWithPinata() { sendArrowToList(); }

// Both halves are needed: walls and avatars set isJointed too, and hitPinata sets pinataControl
// some steps before isJointed.
bool arrowControl::inPinata() const { return isJointed && pinataControl; }

// ---- Contacts ----

void arrowControl::onTriggerEnter(Collider& other) {
  GameObject& o = other.gameObject();
  if (!isJointed) {
    // The shooter's own side matches no branch below, so a side-1 arrow meeting a player1 collider
    // does not stick or score.
    const bool opponent = (whatArrow == 1 && o.compareTag("player2")) || (whatArrow == 2 && o.compareTag("player1"));
    if (o.compareTag("Wall"))
      hitWall();
    else if (opponent)
      hitAvatar(other);
    else if (o.compareTag("Pinata") || o.compareTag("GoldPinata") || o.compareTag("BombPinata"))
      hitPinata(other);
  }
  // A pinata that ended on this arrow has already taken it back.
  if (gameObject().activeSelf()) hitProps(o, std::nullopt);
}

void arrowControl::onCollisionEnter(const Collision& c) {
  if (!c.gameObject) return;
  // A contact without points falls back to the object's own position. The trigger path has no
  // point to give and passes nullopt.
  const Vec3 at = c.contacts.empty() ? c.gameObject->transform().position() : c.contacts.front().point;
  hitProps(*c.gameObject, at);
}

void arrowControl::hitWall() {
  // The puff appears after 1.75 s and sendArrowToList hides it at 2 s, so it shows for about 0.25
  // s. No joint is made at a wall; isJointed only shuts out further hits.
  startRoutine(puffRoutine());
  stopArrow();
  isJointed = true;
}

Routine arrowControl::puffRoutine() {
  co_await waitSeconds(kPuffAfter);
  if (GameObject* puff = particalPuff.get()) puff->setActive(true);
}

void arrowControl::playHitClip() {
  if (!soundOn()) return;
  const int n = std::min(clipInts, static_cast<int>(hitClipsPlayer.size()));
  AudioSource* s = hitplayer.get();
  if (!s || n <= 0) return;
  s->playOneShot(hitClipsPlayer[static_cast<size_t>(engine().random().rangeInt(0, n))], kHitVolume);
}

void arrowControl::hitAvatar(Collider& other) {
  Ref<PlayerSettings>& victim = whatArrow == 1 ? playerSettings1 : playerSettings2;
  // The avatar is looked up at the first hit and kept, one slot for each side, so later hits skip
  // the search.
  if (!victim) victim = other.gameObject().getComponentInParent<PlayerSettings>();
  if (PlayerSettings* p = victim.get())
    p->shootByArrow();
  else
    engine().module<HunterNotes>().once("arrow victim", "'" + other.gameObject().name + "' is tagged '" +
                                                            other.gameObject().tag + "' but belongs to no avatar");
  auto* j = gameObject().addComponent<HingeJoint>();
  j->setConnectedBody(other.attachedRigidbody());
  joint = j;
  playHitClip();
  stopArrow();
  isJointed = true;
  const int victimSide = whatArrow == 1 ? 2 : 1;
  startRoutine(flashRoutine(victimSide));
  // The call names the side that was hit, not the shooter: a side-1 arrow calls shootPlayerP2,
  // which scores for side 2.
  if (PinSpawnControl* field = pinSpawnControl.get()) {
    if (whatArrow == 1)
      field->shootPlayerP2(&transform());
    else
      field->shootPlayer(&transform());
  }
}

Routine arrowControl::flashRoutine(int side) {
  GameObject* body = side == 1 ? Player1Obje.get()
                     : gameControl && gameControl->inBot ? Player2BotObje.get()
                                                          : Player2Obje.get();
  const Color rest = side == 1 ? restColour1 : gameControl && gameControl->inBot ? restColourBot : restColour2;
  Ref<Renderer> view = bodyRenderer(body);
  if (!view) co_return;
  // The tint multiplies the resting colour, so white heads for about (1, 0.49, 0.49). The fade
  // back replaces this tween after 0.5 of its 0.75 s, so the full tint is not reached.
  tween::replaceTween(tween::color(*view, times(rest, kFlash), 0.75f));
  co_await waitSeconds(0.5f);
  // The body may have been destroyed during the wait, so the reference is read again.
  if (Renderer* r = view.get()) tween::replaceTween(tween::color(*r, rest, 0.75f));
}

void arrowControl::hitPinata(Collider& other) {
  pd::pinataControl* pinata = pinataOf(other.gameObject());
  // A pinata tag without a controller is ignored and the arrow flies on.
  if (!pinata) return;
  const bool gold = other.gameObject().compareTag("GoldPinata");
  const bool bomb = other.gameObject().compareTag("BombPinata");
  playHitClip();
  if (gold && soundOn())
    if (AudioSource* s = arrowGoldSound.get()) s->play();
  targetPoint = pinata->transform().position() - transform().position();
  if (Vec3 d = normalized(targetPoint); d != Vec3(0)) transform().setRotation(lookRotation(d));
  // stopArrowNow at the end sets a return with the same 0.1 s delay. The halt run by this call
  // cancels that return if it is still pending, which leaves the arrow to the pinata.
  invoke("stopArrowForPinata", 0.1f);
  pinataControl = pinata;
  // The arrow must be listed before the pinata is told of the shot, because a bomb may go off
  // within that call and give back the arrows on it.
  pinata->arrowsOn.push_back(this);
  auto* j = gameObject().addComponent<HingeJoint>();
  j->setAnchor(jointAnchor);
  j->setSpring(jointSpring);
  j->setConnectedBody(pinata->fakeRigid.get());
  // Only a side-1 arrow in a normal pinata springs its joint.
  j->setUseSpring(whatArrow == 1 && !gold && !bomb);
  joint = j;
  // Bombs are told of each arrow and report nothing to the field from here. Other pinatas react
  // and report only while gotArrow is false; a later arrow still sticks but counts for nothing.
  if (bomb) {
    pinata->bombPinataGetShoot();
  } else if (!pinata->gotArrow) {
    PinSpawnControl* field = pinSpawnControl.get();
    if (gold) {
      pinata->goldPinataGetShoot();
      if (field) whatArrow == 1 ? field->shootGoldPinata1(&pinata->transform()) : field->shootGoldPinata2(&pinata->transform());
    } else {
      pinata->normalPinataGetShoot();
      if (field) whatArrow == 1 ? field->shootPinata1(&pinata->transform()) : field->shootPinata2(&pinata->transform());
    }
  }
  // A bomb that went off on this arrow has already given it back.
  if (!gameObject().activeSelf()) return;
  // Set only after the check above. On an arrow already given back it would stay true into the
  // next shot, which would then pass walls, avatars and pinatas without a hit.
  isJointed = true;
  stopArrowNow();
}

void arrowControl::playBoxSound() {
  const int n = std::min(boxSoundCount, static_cast<int>(boxHitSounds.size()));
  if (!soundOn() || n <= 0) return;
  if (AudioSource* s = boxHitSounds[engine().random().rangeInt(0, n)].get()) s->play();
}

void arrowControl::hitProps(GameObject& other, const std::optional<Vec3>& contact) {
  // While hitBox is set, for 0.2 s, further crates and barrels are ignored, so one that reports
  // both a trigger and a collision is knocked once. TNT has no such pause.
  const bool crate = other.compareTag("Box") || other.compareTag("Barrel");
  if (crate && !hitBox) {
    if (partRepo) playAt(partRepo->getGround(), other.transform().position());
    pd::hitProp(other, contact, boxForce);
    playBoxSound();
    hitBox = true;
    invoke("waitBox", 0.2f);
    // Riding a pinata it stays until the pinata ends.
    if (!inPinata()) stopArrowNow();
  } else if (other.compareTag("tntBox")) {
    pd::hitProp(other, contact, boxForce);
    playBoxSound();
    if (!inPinata()) stopArrowNow();
  } else if (other.compareTag("Chicken")) {
    // A chicken does not stop the arrow. One that cannot take damage yet is left alone, without
    // sound or particles.
    chickenControl* chicken = other.getComponentInParent<chickenControl>();
    if (!chicken || !chicken->canGetDamage) return;
    if (soundOn())
      for (const Ref<AudioSource>* s : {&chickenPopSound, &chickenPopSound2})
        if (*s) (*s)->play();
    // The position is read before the chicken is destroyed.
    if (partRepo) playAt(partRepo->getChicken(), chicken->transform().position());
    engine().destroy(&chicken->gameObject());
  }
}

}  // namespace pd
