/*
 * Turns the knife arm's contacts into cuts, hits and effects. Trigger contacts go through
 * onTriggerEnter() to cut(), which credits the player's side and starts the swing; solid contacts
 * are sorted by tag in onCollisionEnter() and passed to one handler per kind of prop. Crates and
 * barrels share the hitBox flag, which waitBox() clears through a delayed call, so that name must
 * stay registered.
 */
#include "minigames_first/slicer/slicer_control.h"

#include <algorithm>

#include "core/avatar/apr_controller.h"
#include "core/crates/prop_hit.h"
#include "core/crates/tnt_control.h"
#include "core/effects/particle_repo.h"
#include "core/hammer/chicken_control.h"
#include "minigames_first/slicer/fruit_control.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"

namespace pd {

namespace {

Vec3 firstContact(const Collision& c, const Transform& fallback) {
  return c.contacts.empty() ? fallback.position() : c.contacts.front().point;
}

void play(const Ref<ParticleSystem>& p) {
  if (p) p->play();
}

}  // namespace

void slicerControl::registerMethods(MethodTable& m) { m.add("waitBox", [this] { waitBox(); }); }

// A pool set beforehand is kept. Too few clips only cause a warning, since playCutSound() copes
// with one or none.
void slicerControl::start() {
  if (!partRepo) partRepo = engine().findObjectOfType<ParticleRepo>();
  if (sliceClips.size() < 2 && !warnedClips_) {
    log::warning("slicer", "'" + gameObject().name + "' has " + std::to_string(sliceClips.size()) +
                               " cut clips, fewer than two: cuts draw from what there is");
    warnedClips_ = true;
  }
}

void slicerControl::onTriggerEnter(Collider& other) {
  if (!other.compareTag("Fruit")) return;
  // A limp avatar's knife may still brush fruits, but it cuts nothing.
  if (aprController && aprController->isRagdolled) return;
  fruitControl* fruit = other.gameObject().getComponentInParent<fruitControl>();
  if (!fruit) {
    log::debug("slicer", "'" + other.gameObject().name + "' is tagged 'Fruit' but is no fruit");
    return;
  }
  // Still on its way in over the wall: not even a sound.
  if (!fruit->inside) return;
  cut(*fruit);
}

// The sound comes first, then the slice call for this side. A whatPlayer other than 1 or 2 still
// gets sound and effects, but slices nothing.
void slicerControl::cut(fruitControl& fruit) {
  fruitcontrol = &fruit;
  playCutSound();
  if (whatPlayer == 1)
    fruit.setFruitSlice1();
  else if (whatPlayer == 2)
    fruit.setFruitSlice2();
  // A cut in the middle of a swing scores without starting another.
  if (Animator* arm = armAnim.get(); arm && !arm->currentState(0).isName("armSliceAnim")) {
    // Reached only when layer 0 is outside the swing state, so a second fruit met during one swing
    // neither queues another swing nor repeats the knife sound.
    arm->setTrigger("ArmSlice");
    if (knifeSound) knifeSound->play();
  }
  play(slicePart);
}

void slicerControl::playCutSound() {
  // Caps the draw at the first two clips: five clips give index 0 or 1, one clip gives 0, and none
  // leaves the cut silent.
  const int n = std::min<int>(2, static_cast<int>(sliceClips.size()));
  AudioSource* s = sliceSound.get();
  if (n <= 0 || !s) return;
  const AudioClipPtr& clip = sliceClips[static_cast<size_t>(engine().random().rangeInt(0, n))];
  if (!clip) return;
  s->clip = clip;
  s->play();
}

void slicerControl::onCollisionEnter(const Collision& c) {
  GameObject* other = c.gameObject;
  if (!other) return;
  if (other->compareTag("Effects")) {
    play(arcPart);
  } else if (other->compareTag("Box") || other->compareTag("Barrel")) {
    // One flag covers all crates and barrels: after a hit at 0 s, a touch of another crate at 0.1
    // s is ignored. Without it, a blade resting among props would hit again on each new contact.
    if (!hitBox) hitCrateOrBarrel(*other, firstContact(c, other->transform()));
  } else if (other->compareTag("tntBox")) {
    hitTnt(*other, firstContact(c, other->transform()));
  } else if (other->compareTag("Chicken")) {
    killChicken(*other);
  }
}

void slicerControl::hitCrateOrBarrel(GameObject& prop, const Vec3& point) {
  collisionPoint = point;
  if (partRepo) {
    whatDust = partRepo->getGround();
    // With no dust to show, the prop is still pushed and the sound still plays.
    if (groundPart* dust = whatDust.get()) {
      dust->transform().setPosition(point);
      dust->playPart();
    }
  }
  hitProp(prop, point, boxForce);
  playRandomHit();
  hitBox = true;
  invoke("waitBox", 0.2f);
}

// TNT has no re-arm: every touch pushes it and lights it again.
void slicerControl::hitTnt(GameObject& tnt, const Vec3& point) {
  collisionPoint = point;
  whatTnt = tnt.getComponentInParent<TntControl>();
  playRandomHit();
  hitProp(tnt, point, boxForce);
}

// The touched collider may be a child, so the chicken is looked up through its parents, and that
// whole object is destroyed. One that can't be damaged yet is left alone, without sound or
// feathers.
void slicerControl::killChicken(GameObject& hit) {
  chickenControl* chicken = hit.getComponentInParent<chickenControl>();
  if (!chicken || !chicken->canGetDamage) return;
  for (const Ref<AudioSource>* s : {&chickenPopSound, &chickenPopSound2})
    if (*s) (*s)->play();
  if (partRepo) {
    whatChickenPart = partRepo->getChicken();
    if (chickenPart* feathers = whatChickenPart.get()) {
      // Reads the chicken's position, so this has to come before the destroy call below.
      feathers->transform().setPosition(chicken->transform().position());
      feathers->playPart();
    }
  }
  engine().destroy(&chicken->gameObject());
}

// Draws evenly from the list; an empty list or an empty slot in it makes no sound.
void slicerControl::playRandomHit() {
  if (boxHitSounds.empty()) return;
  const int i = engine().random().rangeInt(0, static_cast<int>(boxHitSounds.size()));
  if (AudioSource* s = boxHitSounds[static_cast<size_t>(i)].get()) s->play();
}

}  // namespace pd
