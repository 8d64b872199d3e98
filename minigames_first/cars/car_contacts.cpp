// What a car does when it meets something: the puck and other cars get a
// kick, a police hit costs a damage level, fast wall hits flash, and in the
// drop game the wooden edges crack as a car goes over them.
#include "core/camera/camera_follow.h"
#include "core/effects/particle_repo.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "minigames_first/cars/car_controller.h"
#include "minigames_first/cars/random_entry.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings_store.h"

namespace pd {

namespace {
constexpr float kHeadOnDegrees = 40;
constexpr float kPoliceRearm = 0.5f;  // seconds
}  // namespace

void carController::playRandom(const std::vector<Ref<AudioSource>>& list) {
  // Two checks are needed: one for the entry pointer itself, one for the Ref it points to, which
  // may be unset in the scene.
  if (const Ref<AudioSource>* s = randomEntry(engine().random(), list); s && *s) (*s)->play();
}

void carController::flashAt(const Vec3& point) {
  if (ParticleRepo* repo = partRepo.get()) playAt(repo->getLight(), point);
}

void carController::bump(Rigidbody& other) {
  Rigidbody* rb = body();
  const Vec3 from = rb ? rb->position() : transform().position();
  bumpVector = other.position() - from;
  // The height difference is dropped so that the kick stays level and the angle below is measured
  // against a flat direction.
  bumpVector.y = 0;
  // The pd:: prefix is required, since the member named angle hides the function inside this
  // class.
  angle = pd::angle(bumpVector, transform().forward());
  // Exactly 40 degrees already counts as a glancing hit: 39 gives bumpHighForce, 40 gives
  // bumpLowForce.
  const float kick = angle < kHeadOnDegrees ? bumpHighForce : bumpLowForce;
  other.addForce(normalized(bumpVector) * kick, ForceMode::VelocityChange);
}

void carController::onCollisionEnter(const Collision& c) {
  GameObject* other = c.gameObject;
  if (!other) return;
  Rigidbody* otherBody = c.rigidbody;
  // A collision reported without contact points still needs a place for the flash, so the car's
  // own position stands in.
  const Vec3 point = c.contacts.empty() ? transform().position() : c.contacts[0].point;
  if (other->compareTag("Puck")) {
    playRandom(pucksound);
    if (otherBody) bump(*otherBody);
  } else if (other->compareTag("Car")) {
    if (carPlay) playRandom(carSound);
    if (cameraFollow* cam = camera()) cam->hammerRot();
    if (otherBody) bump(*otherBody);
    flashAt(point);
    playRandom(wallSound);
  } else if (other->compareTag("PoliceCar")) {
    // Within half a second of a counted hit, another police contact has no sound, kick or damage,
    // so one long scrape does not use up several levels at once.
    if (!canCollision) return;
    if (carPlay) playRandom(carSound);
    if (otherBody) bump(*otherBody);
    capacityCheck();
    canCollision = false;
    invoke("waitCol", kPoliceRearm);
  } else if (other->compareTag("Wall")) {
    Rigidbody* rb = body();
    // The speed must be above wallVel; a car rolling along a wall at or below it neither flashes
    // nor sounds.
    if (rb && rb->speed() > wallVel) {
      flashAt(point);
      playRandom(wallSound);
    }
  }
}

void carController::onTriggerEnter(Collider& other) {
  if (!other.compareTag("woodCrash")) return;
  GameControl* gc = gameControl.get();
  // The crack is heard only in the drop game and only while the stored sound setting is 1.
  if (!gc || !gc->inDrop || prefs().getInt(keys::whatSound) != 1) return;
  AudioSource* s = woodcrash.get();
  if (const AudioClipPtr* clip = randomEntry(engine().random(), woodcrashClip); s && clip) s->playOneShot(*clip);
}

}  // namespace pd
