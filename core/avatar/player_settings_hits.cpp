// Knock-downs that the avatar recovers from, the car's capacity stop, and
// the effects that go with them: dizzy stars, countdown, skull and tints.
#include "core/avatar/apr_controller.h"
#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/keys/store_keys.h"
#include "core/links/car_link.h"
#include "core/links/crossbow_link.h"
#include "core/links/finder_links.h"
#include "core/match/game_control.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/store/settings_store.h"

namespace pd {

// ---- Shared steps ----

Rigidbody* PlayerSettings::rootBody() const {
  // The avatar's own reference wins over the controller's. The result is null when neither is set,
  // so callers check it.
  if (Rigidbody* rb = rootRigid.get()) return rb;
  APRController* body = aprController.get();
  return body ? body->RootRigid.get() : nullptr;
}

void PlayerSettings::cameraRedShake() {
  GameControl* gc = gameControl.get();
  if (cameraFollow* cam = gc ? gc->camControl.get() : nullptr) cam->redCamMove();
}

void PlayerSettings::playRandom(const Ref<AudioSource>& source, const std::vector<AudioClipPtr>& clips, int bound) {
  // Caps the bound at the clips that exist: a bound of 5 with 3 clips gives n = 3. An empty list
  // or a bound of zero or less plays nothing.
  int n = std::min(bound, static_cast<int>(clips.size()));
  if (!source || n <= 0) return;
  source->clip = clips[engine().random().rangeInt(0, n)];
  source->play();
}

// The sound sits on the stars' own object, so without stars there is no sound either. It plays
// only when the stored whatSound is 1.
void PlayerSettings::playDizzy() {
  ParticleSystem* stars = sleepPart.get();
  if (!stars) return;
  stars->play();
  if (prefs().getInt(keys::whatSound) == 1)
    if (AudioSource* s = stars->gameObject().getComponent<AudioSource>()) s->play();
}

void PlayerSettings::pushHorizontal(const Vec3& from, float force) {
  Rigidbody* rb = rootBody();
  if (!rb) return;
  Vec3 d = rb->position() - from;
  // Height is dropped before normalizing, so a hit from above or below still pushes with the full
  // force. From (0, 5, 0) to a body at (3, 0, 4) with force 10, the push is (6, 0, 8).
  d.y = 0;
  rb->addForce(normalized(d) * force, ForceMode::VelocityChange);
}

void PlayerSettings::knockDownLimp() {
  if (aprController) aprController->ActivateRagdoll();
}

void PlayerSettings::standUp() {
  if (aprController) aprController->DeactivateRagdoll();
  if (sleepPart) sleepPart->stop();
  // A loser stays dead after getting up, so the hit methods that check isDead go on ignoring it.
  if (!isLoser) isDead = false;
}

// ---- Knock-downs ----

void PlayerSettings::bombHit(const Vec3& hitPos) {
  // isDead is set further down and stays set until the recovery, so a second bomb in that time
  // neither pushes again nor starts a second set of timers.
  if (isDead || isWinner) return;
  playRandom(shootSound, shootClips, static_cast<int>(shootClips.size()));
  cameraRedShake();
  knockDownLimp();
  if (Rigidbody* rb = rootBody()) {
    // Old motion is cleared before the push, so the push alone decides where the body flies.
    rb->setVelocity(Vec3(0));
    rb->setAngularVelocity(Vec3(0));
  }
  pushHorizontal(hitPos, bombForce);
  invoke("waitUpForFruit", 3);
  playDizzy();
  isDead = true;
  invoke("waitCounter", 0.5f);
}

void PlayerSettings::pinataBombHit(const Vec3& hitPos) {
  if (isDead || isWinner) return;
  cameraRedShake();
  if (CrossbowLink* bow = arbaletControl.link()) bow->stopSuddenArbalet();
  knockDownLimp();
  // The speed is not cleared first here, so the push adds to the motion the body already has.
  pushHorizontal(hitPos, bombForce);
  invoke("waitUpForPinata", 3);
  playDizzy();
  isDead = true;
  invoke("waitCounter", 0.5f);
}

void PlayerSettings::shootByArrow() {
  if (isDead) return;
  // Arrows up to maxArrow only sound and count; the next one knocks down. With maxArrow at 3, the
  // fourth arrow does it. The count goes back to 0 in waitUpForPinata, not here.
  if (arrowCount < maxArrow) {
    playRandom(hitSound, hitClips, clipInts);
    playRandom(hitSoundEkstra, hitClipsHumanEkstra, static_cast<int>(hitClipsHumanEkstra.size()));
    ++arrowCount;
    return;
  }
  if (CrossbowLink* bow = arbaletControl.link()) bow->stopSuddenArbalet();
  knockDownLimp();
  invoke("waitUpForPinata", 3);
  playDizzy();
  isDead = true;
  invoke("waitCounter", 0.5f);
}

void PlayerSettings::shapeBombHit(const Vec3& hitPos) {
  if (isDead || isWinner) return;
  inBomb = true;
  // Timers of an earlier hit must go first. The avatar is up again after 3 s while waitUpForBool
  // is due at 4 s, so a second bomb at 3.5 s would otherwise have its inBomb cleared after half a
  // second.
  cancelInvoke("waitUpForRagdoll");
  cancelInvoke("waitUpForBool");
  cancelInvoke("waitCounter");
  cameraRedShake();
  playRandom(shootSound, shootClips, static_cast<int>(shootClips.size()));
  dropShapeForBomb();
  // Lifts the height lock that setShapeUp put on the body; with it still on, the limp body could
  // not fall.
  if (Rigidbody* rb = rootBody()) rb->setConstraints(RigidbodyConstraints::None);
  if (FinderBotLink* bot = finderBotController.link()) bot->bombRagdoll();
  knockDownLimp();
  pushHorizontal(hitPos, shapeBombForce);
  invoke("waitUpForRagdoll", 3);
  invoke("waitUpForBool", 4);
  playDizzy();
  isDead = true;
  invoke("waitCounter", 0.5f);
}

// Does not check isDead, so it also acts on an avatar that is already down. The cancelled timers
// keep an earlier hit's recovery from raising the body in the middle of this one.
void PlayerSettings::shapeRocketHit(const Vec3& hitPos, const Vec3&) {
  if (isWinner) return;
  cancelInvoke("waitUpForRagdoll");
  cancelInvoke("waitUpForBool");
  cancelInvoke("waitCounter");
  cameraRedShake();
  playRandom(shootSound, shootClips, static_cast<int>(shootClips.size()));
  // Must come before the ragdoll, since the shape is thrown along the root's forward and that
  // direction is lost once the body tumbles.
  dropShapeForRocket();
  Rigidbody* rb = rootBody();
  if (rb) {
    rb->setVelocity(Vec3(0));
    rb->setAngularVelocity(Vec3(0));
    rb->setConstraints(RigidbodyConstraints::None);
  }
  knockDownLimp();
  if (rb) {
    Vec3 from = hitPos;
    // Taking the body's own z leaves only the x difference, so the rocket pushes purely along x. A
    // hit at x = 2 on a body at x = 5 pushes it towards positive x, whatever the two depths were.
    from.z = rb->position().z;
    pushHorizontal(from, shapeBombForce);
  }
  playDizzy();
  isDead = true;
}

// ---- Car capacity ----

void PlayerSettings::setCapacityOver() {
  playDizzy();
  if (isLoser) return;
  // Swaps the root and head drives, the car's drag and its controls. setCapacityReset puts back
  // the same set, so anything added here needs its counterpart there. A loser gets the stars but
  // keeps its drives and car as they are.
  for (auto [joint, drive] : {std::pair{rootJoint.get(), overRootDrive_}, {headJoint.get(), overHeadDrive_}}) {
    if (!joint) continue;
    joint->setAngularXDrive(drive);
    joint->setAngularYZDrive(drive);
  }
  if (CarLink* car = carController.link()) {
    if (Rigidbody* body = car->body()) body->setDrag(overCarDrag);
    car->useControls = false;
  }
}

void PlayerSettings::setCapacityReset() {
  if (sleepPart) sleepPart->stop();
  if (isLoser) return;
  for (auto [joint, drive] : {std::pair{rootJoint.get(), defaultRootDrive_}, {headJoint.get(), defaultHeadDrive_}}) {
    if (!joint) continue;
    joint->setAngularXDrive(drive);
    joint->setAngularYZDrive(drive);
  }
  if (CarLink* car = carController.link()) {
    if (Rigidbody* body = car->body()) body->setDrag(defaultCarDrag);
    car->useControls = true;
  }
}

// ---- Recoveries ----

void PlayerSettings::waitUpForFruit() { standUp(); }

void PlayerSettings::waitUpForPinata() {
  // Arrows counted before the fall are forgotten, so the next knock-down by arrows takes the full
  // number again.
  arrowCount = 0;
  standUp();
}

// The same steps as standUp, plus waking the bot, which is done after the body has left its
// ragdoll.
void PlayerSettings::waitUpForRagdoll() {
  if (aprController) aprController->DeactivateRagdoll();
  if (FinderBotLink* bot = finderBotController.link()) bot->awakeRagdoll();
  if (sleepPart) sleepPart->stop();
  if (!isLoser) isDead = false;
}

// Runs 1 s after the avatar is up again. releaseShape leaves inHand set, so this is where the
// hands become free after a bomb.
void PlayerSettings::waitUpForBool() {
  inBomb = false;
  inHand = false;
}

void PlayerSettings::waitCounter() {
  // The head comes from the body controller when there is one, and from the Head field otherwise.
  // If no head is found, the countdown still plays, at the place where the canvas already is.
  GameObject* head = aprController ? aprController->part(body_part::Head) : Head.get();
  if (canvas321 && head) canvas321->setPosition(head->transform().position());
  if (canvas321Anim) canvas321Anim->play();
}

// ---- Skull and tints ----

void PlayerSettings::startSkull() { skullCor = startRoutine(skullCorot()); }

Routine PlayerSettings::skullCorot() {
  // Waits in real time, so slowed or halted game time does not hold the skull back.
  co_await waitRealSeconds(0.2f);
  waitSkull();
}

void PlayerSettings::waitSkull() {
  if (skullPart) {
    // Moved before it is switched on, so the skull does not flash up at its old place.
    if (skullPartPos) skullPart->transform().setPosition(skullPartPos->position());
    skullPart->setActive(true);
  }
  if (dustPart) dustPart->stop();
}

void PlayerSettings::setTint(const Color& c) {
  if (!baseMesh) return;
  if (MaterialPtr m = baseMesh->material()) m->color = c;
}

Routine PlayerSettings::tintRoutine(Color tint) {
  // Sets the same tint at 0, 1 and 2 s, which brings it back if other code changed the colour in
  // between. At 3 s the mesh goes to white, not to the colour it had before.
  for (int pass = 0; pass < 3; ++pass) {
    setTint(tint);
    co_await waitSeconds(1);
  }
  setTint(Color::white());
}

}  // namespace pd
