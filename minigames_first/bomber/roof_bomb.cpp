/*
 * Decides who loses the round and stages the wreck. An avatar's touch or the end of the clock
 * leads into blowUp, which records the first side, stops both tanks from firing, swaps the wrecked
 * tank's models for its explosion and rocket, and reports the loser. Until then the bomb answers
 * pickups and crates with animations, and plays the chicken sounds for bursting shells.
 */
#include "minigames_first/bomber/roof_bomb.h"

#include "core/avatar/player_settings.h"
#include "core/effects/particle_repo.h"
#include "minigames_first/bomber/tank_control.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/diag/log.h"
#include "platform/physics/collider.h"
#include "platform/tween/tweens.h"

namespace pd {

namespace {
constexpr float kRiseHeight = 20;  // world height the blast carries the avatar to
constexpr float kRiseTime = 1;
constexpr float kBlastScale = 1.3f;
constexpr float kHideDelay = 0.1f;

void show(const Ref<GameObject>& g, bool on) {
  if (g) g->setActive(on);
}
}  // namespace

void roofBomb::registerMethods(MethodTable& m) {
  m.add("DelayBomb", [this] { gameObject().setActive(false); });
  m.add("biggerBombDown", [this] {
    if (scaleAnim) scaleAnim->play("biggerBombDown");
  });
  m.add("smallerBombUp", [this] {
    if (scaleAnim) scaleAnim->play("smallerBombUp");
  });
}

void roofBomb::start() {
  if (!randomPos.empty()) {
    const int pick = rnd().rangeInt(0, static_cast<int>(randomPos.size()));
    transform().setPosition(randomPos[static_cast<size_t>(pick)]);
  } else {
    log::warning("bomber", "the bomb has no start places; it stays where the scene put it");
  }
  chickClipCount = static_cast<int>(chickClips.size());
  // Kept before a pickup can scale the bomb, so the blast has the same size whether the bomb is
  // grown or shrunk.
  firstScale = transform().localScale();
  if (!partRepos) partRepos = engine().findObjectOfType<ParticleRepo>();
}

void roofBomb::update() {
  if (Transform* shadow = shadTransform.get()) shadow->setRotation(quat::identity);
}

void roofBomb::onTriggerEnter(Collider& other) {
  if (other.compareTag("tntBox")) {
    if (bombAnim) bombAnim->play("BombAnim");
  } else if (other.compareTag("player1")) {
    blowUp(1);
  } else if (other.compareTag("player2")) {
    blowUp(2);
  }
}

void roofBomb::onTriggerExit(Collider& other) {
  if (other.compareTag("tntBox") && bombAnim) bombAnim->play("BombAnim2");
}

void roofBomb::chickSoundPlay() {
  // The count is taken at start, so the smaller of it and the present size keeps the index within
  // the list; before start it is 0 and nothing plays.
  const int count = std::min(chickClipCount, static_cast<int>(chickClips.size()));
  AudioSource* s = chickSound.get();
  if (count <= 0 || !s) return;
  s->clip = chickClips[static_cast<size_t>(rnd().rangeInt(0, count))];
  s->play();
}

void roofBomb::biggerBonus() {
  if (scaleAnim) scaleAnim->play("biggerBomb");
  invoke("biggerBombDown", biggerTime);
}

void roofBomb::smallerBonus() {
  if (scaleAnim) scaleAnim->play("smallerBomb");
  invoke("smallerBombUp", smallerTime);
}

float roofBomb::sqrDistanceTo(const Ref<PlayerSettings>& p) const {
  // A missing avatar counts as distance 0, the nearest possible. Squares are enough, as the
  // distances are only compared.
  if (!p) return 0;
  const Transform* at = p->rootTransform ? p->rootTransform.get() : &p->transform();
  return sqrMagnitude(transform().position() - at->position());
}

// Side 2 is measured at player 2's avatar in both modes; the scene keeps
// that avatar at side 2's tank even while the computer plays.
void roofBomb::explodeOnTime() {
  dist1 = sqrDistanceTo(player1);
  dist2 = sqrDistanceTo(player2);
  // The nearer side loses: with 9 and 4 side 2 is wrecked, and a tie goes to side 1.
  blowUp(dist1 > dist2 ? 2 : 1);
}

void roofBomb::blowUp(int side) {
  if (blownSide_ != 0 && blownSide_ != side) return;
  blownSide_ = side;
  const bool one = side == 1;
  tankControl* tank = (one ? tank1 : tank2).get();
  // Stops the animator; the isFinished flag set further down keeps a pickup that runs out later
  // from putting the speed back to 1.
  if (tank && tank->tankAnimator) tank->tankAnimator->speed = 0;
  for (const Ref<GameObject>& model : one ? tankModel : tankModelp2) show(model, false);
  show(one ? tankBoom : tankBoomp2, true);
  // The same three-way choice serves the rocket, the rising tank and the loser; inBot matters only
  // for side 2.
  const Ref<GameObject>& rocket = one ? RocketPlayer : inBot ? RocketPlayerBot : RocketPlayerp2;
  const Ref<GameObject>& rising = one ? playerTank : inBot ? playerTankBot : playerTanKp2;
  show(rocket, true);
  if (GameObject* r = rising.get()) tween::moveY(r->transform(), kRiseHeight, kRiseTime);
  if (hitSound) hitSound->play();
  if (ParticleRepo* pool = partRepos.get()) {
    whatBombPart = pool->getBombPart();
    if (pd::bombPart* blast = whatBombPart.get()) {
      blast->transform().setPosition(transform().position());
      blast->transform().setLocalScale(firstScale * kBlastScale);
      blast->playPart();
    }
  }
  for (const Ref<tankControl>& t : {tank1, tank2})
    if (t) t->isFinished = true;
  const Ref<PlayerSettings>& loser = one ? player1 : inBot ? playerBot : player2;
  if (PlayerSettings* p = loser.get()) p->explodeBomb();
  invoke("DelayBomb", kHideDelay);
}

}  // namespace pd
