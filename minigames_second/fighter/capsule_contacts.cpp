// What a capsule does when it meets the field, the other capsule or the
// bonus.
#include "minigames_second/fighter/fighter_bonus_control.h"
#include "minigames_second/fighter/fighter_control.h"
#include "minigames_second/fighter/figth_capsule_control.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"

namespace pd {

namespace {

// Moves the effect to the first contact point; a collision without contacts plays it where it
// already stands.
void playAt(const Ref<ParticleSystem>& part, const Collision& c) {
  ParticleSystem* p = part.get();
  if (!p) return;
  if (!c.contacts.empty()) p->transform().setPosition(c.contacts[0].point);
  p->play();
}

void play(const Ref<AudioSource>& s) {
  if (AudioSource* a = s.get()) a->play();
}

// The velocity mirrored about the contact's normal.
void bounce(Rigidbody* rb, const Collision& c) {
  // Without a contact there is no normal to mirror about, so the velocity stays as it is.
  if (!rb || c.contacts.empty()) return;
  rb->setAngularVelocity(Vec3(0));
  // The speed is kept: (3, -4, 0) on level ground with normal (0, 1, 0) becomes (3, 4, 0).
  rb->setVelocity(reflect(rb->velocity(), normalized(c.contacts[0].normal)));
}

}  // namespace

// Sorts contacts by the other object's tag. inWinner splits play in two: before a clash the
// capsule sticks to side walls and bounces off the ground; after it, side walls are ignored and
// the ground ends the fall.
void figthCapsuleControl::onCollisionEnter(const Collision& c) {
  if (!c.gameObject) return;
  const GameObject& other = *c.gameObject;
  Rigidbody* rb = capsuleRb.get();
  if (other.compareTag("RightWall") || other.compareTag("LeftWall")) {
    // The left wall is 1 and the right wall 2, the numbering whatWall and resetPlayer() use.
    if (!isSticked && canCollide && !inWinner) stick(other.compareTag("LeftWall") ? 1 : 2);
  } else if (other.compareTag("Ground")) {
    if (!inWinner) {
      play(groundSound);
      if (rb) rb->setAngularVelocity(Vec3(0));
      refs_.with(PD_REF(fighterControl), [](pd::fighterControl& f) { f.groundCol(); });
      playAt(groundPart, c);
      bounce(rb, c);
    } else if (!winnerGround) {
      // The winner lands, the loser hanging beside it.
      setMaterials(winnerPhysicMaterial);
      // Halves the speed instead of mirroring it, so the winner doesn't bounce away like a capsule
      // in play.
      if (rb) rb->setVelocity(rb->velocity() * 0.5f);
      if (AudioSource* s = winnerGroundSound.get()) {
        s->pitch = rnd().rangeFloat(1, 1.2f);
        s->play();
      }
      play(groundBoomSound);
      refs_.with(PD_REF(fighterControl), [](pd::fighterControl& f) { f.winnerGround(); });
      playAt(groundPart, c);
      if (ParticleSystem* p = winnerDownPart.get()) p->stop();
      // Later ground contacts of the same fall skip this branch, so the landing is reported once;
      // resetPlayer() clears the flag for the next bout.
      winnerGround = true;
    }
  } else if (other.compareTag("Wall")) {
    bounce(rb, c);
  } else if (other.compareTag("player1") || other.compareTag("player2")) {
    // A flying capsule meets the other one, in flight or on its wall.
    if (inWinner || isSticked) return;
    // A pending climb or step along the wall must not carry on into the clash.
    inHeightReset = inWallCloseReset = false;
    play(takeSound);
    if (AudioSource* s = catchSound.get()) {
      const int clips = bounds_.within(catchClipCounts, catchClips.size(), "catchClipCounts");
      // An empty clip list would leave nothing to draw from; the clash is still judged below.
      if (clips > 0) {
        s->clip = catchClips[static_cast<size_t>(rnd().rangeInt(0, clips))];
        s->pitch = rnd().rangeFloat(0.95f, 1.2f);
        s->play();
      }
    }
    // Hands the clash over for judging; the flag set next keeps this capsule from reporting it
    // again until resetPlayer().
    refs_.with(PD_REF(fighterControl), [](pd::fighterControl& f) { f.checkWinner(); });
    inWinner = true;
  }
}

// Ends the flight and pins the capsule to the wall. Motion is stopped and the rotation zeroed
// before the height is examined, and the figure's scale is chosen by wall, so it suits the side it
// hangs on.
void figthCapsuleControl::stick(int wall) {
  inFly = false;
  holdStill(capsuleRb.get());
  isSticked = true;
  transform().setLocalEulerAngles(Vec3(0));
  if (Transform* s = scaleTransform.get()) s->setLocalScale(wall == 1 ? leftScale : rightScale);
  if (Animator* a = fighterAnimator.get()) a->setInteger("whatAnim", 0);
  play(wallStickSound);
  whatWall = wall;
  // Too low a grip starts a climb: only the height changes, so with a border of 3 a capsule at
  // local (2, 1, 0) gets the target (2, 3, 0). At or above the border, the wall distance check
  // runs instead.
  if (localHeight() < groundHeightBorder) {
    const int side = whatPlayer;
    refs_.with(PD_REF(fighterControl), [side](pd::fighterControl& f) {
      if (side == 1)
        f.sameHeightCheck2();
      else
        f.sameHeightCheck1();
    });
    const Vec3 p = transform().localPosition();
    heightResetPos = Vec3(p.x, groundHeightBorder, p.z);
    inHeightReset = true;
  } else {
    refs_.with(PD_REF(fighterControl), [](pd::fighterControl& f) { f.wallcloseCheck(); });
  }
  // Runs after both branches, once the new wall and any climb target are set.
  restartBot();
}

// Bonuses are ignored while the capsule is being reset for the next bout. Kind 1 strengthens the
// taker itself; any other kind is treated as ice and acts on the opponent.
void figthCapsuleControl::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Bonus") || inReset) return;
  fighterBonusControl* bonus = other.gameObject().getComponentInParent<fighterBonusControl>();
  if (!bonus) return;
  bonusControl = bonus;
  play(bonusTakeSound);
  if (bonus->whatBonus == 1) {
    if (ParticleSystem* p = firePart.get()) p->play();
    if (ParticleSystem* p = fireBonusPart.get()) p->play();
    if (Animation* a = bodyAnim.get()) a->play("bodyFireAnim");
    // The stronger force lasts until the delayed waitBonus() puts back the normal one.
    currentForce = fireForce;
    invoke("waitBonus", bonusTime);
    bonus->takeBonus();
    return;
  }
  // Ice slows the other side.
  if (whatPlayer == 1) {
    refs_.with(PD_REF(fighterControl), [](pd::fighterControl& f) { f.targetFreeze2(); });
  } else {
    // Player 2's side reaches the opponent directly through targetTransform, while player 1's goes
    // through the fighter control. A target that can't be found is noted and nobody is slowed.
    figthCapsuleControl* target = targetTransform ? targetTransform->gameObject().getComponent<figthCapsuleControl>()
                                                  : nullptr;
    if (target)
      target->freezeBonus();
    else
      refs_.note("targetTransform");
  }
}

// Runs on the capsule being slowed, not on the one that touched the bonus, so the force, the
// effects and the timer here are the victim's own.
void figthCapsuleControl::freezeBonus() {
  if (ParticleSystem* p = icePart.get()) p->play();
  if (ParticleSystem* p = iceBonusPart.get()) p->play();
  if (Animation* a = bodyAnim.get()) a->play("bodyIceAnim");
  currentForce = iceForce;
  invoke("waitBonus", bonusTime);
  refs_.with(PD_REF(bonusControl), [](fighterBonusControl& b) { b.takeBonus(); });
}

// Shared end of both bonuses: it stops fire and ice effects alike, so it needn't know which one
// was running.
void figthCapsuleControl::waitBonus() {
  for (const auto* part : {&firePart, &icePart, &fireBonusPart, &iceBonusPart})
    if (ParticleSystem* p = part->get()) p->stop();
  currentForce = force;
  if (Animation* a = bodyAnim.get()) a->play("bodyIdleAnim");
}

}  // namespace pd
