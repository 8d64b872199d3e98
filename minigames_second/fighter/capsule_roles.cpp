// A capsule's part in a clash: held still, judged winner or loser, driven
// down or hanging beside the winner, the lost bout reported (limp on the
// last life), and the glide back to its wall for the next bout.
#include "core/match/game_control.h"
#include "minigames_second/fighter/fighter_control.h"
#include "minigames_second/fighter/figth_capsule_control.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"

namespace pd {

namespace {

constexpr float kLimbMass = 10;  // kg, each part of a limp figure

void stopPart(const Ref<ParticleSystem>& part) {
  if (ParticleSystem* p = part.get()) p->stop();
}

}  // namespace

void figthCapsuleControl::setMaterials(const PhysicMaterial& m) {
  if (BoxCollider* c = capsCol.get()) c->setMaterial(m);
  if (Collider* c = winnerLeg.get()) c->setMaterial(m);
}

// Held where the clash found it: a capsule hit while it climbed or stepped
// along its wall stops there too, or it would carry on into the winner.
void figthCapsuleControl::stopRigid() {
  inHeightReset = inUpperHeightReset = inWallCloseReset = false;
  if (AudioSource* s = searchSound.get()) s->stop();
  setMaterials(winnerPhysicMaterial);
  if (Collider* leg = winnerLeg.get()) leg->setEnabled(true);
  holdStill(capsuleRb.get());
  playerSticked = true;
}

void figthCapsuleControl::fighterOver(const Vec3& /*otherPosition*/) {
  if (Animator* a = fighterAnimator.get()) a->setInteger("whatAnim", 2);
  if (Animation* a = bodyAnim.get()) a->play("bodyIdleAnim");
  // The higher capsule wins; at equal heights player 1 does, so every clash
  // names exactly one winner.
  const Transform* other = targetTransform.get();
  if (!other) refs_.note("targetTransform");
  const float mine = transform().position().y, theirs = other ? other->position().y : mine;
  const bool winner = mine > theirs || (mine == theirs && whatPlayer == 1);
  if (winner) {
    transform().setLocalEulerAngles(upRot);
    const int side = whatPlayer;
    refs_.with(PD_REF(fighterControl), [side](pd::fighterControl& f) {
      if (side == 1)
        f.fighter1DownForce();
      else
        f.fighter2DownForce();
    });
    if (ParticleSystem* p = winnerDownPart.get()) p->play();
    if (Rigidbody* rb = capsuleRb.get()) rb->setConstraints(RigidbodyConstraints::FreezeRotation);
  } else {
    if (Animation* a = bodyAnim.get()) a->play("bodyRedAnim");
    transform().setLocalEulerAngles(downRot);
  }
  if (Animator* a = forceDirectAnim.get()) a->setBool("forceDirect", false);
  isSticked = false;
  canCollide = false;
  inWinner = true;
}

void figthCapsuleControl::winnerDown() {
  if (AudioSource* s = groundDownSound.get()) s->play();
  if (Rigidbody* rb = capsuleRb.get()) rb->addForce(vec3::down * groundDownForce, ForceMode::VelocityChange);
  stopPart(fireBonusPart);
  stopPart(iceBonusPart);
}

void figthCapsuleControl::loserDown() {
  stopPart(fireBonusPart);
  stopPart(iceBonusPart);
}

void figthCapsuleControl::setFighterOver() {
  if (isLoser) return;
  isLoser = true;
  const int side = whatPlayer;
  refs_.with(PD_REF(gameControl), [side](GameControl& gc) {
    if (side == 1)
      gc.FighterPowerCheck1();
    else
      gc.FighterPowerCheck2();
  });
  stopRoutine(skullCor);
  skullCor = startRoutine(skullCorot());
}

void figthCapsuleControl::setFighterRagdollOver() {
  const bool first = !isLoser;
  setFighterOver();
  if (first) setRagdoll();
}

void figthCapsuleControl::setFighterWinner() { setRagdoll(); }

void figthCapsuleControl::waitCol() {
  refs_.with(PD_REF(fighterControl), [](pd::fighterControl& f) { f.checkWinner(); });
  inWinner = true;
}

Routine figthCapsuleControl::skullCorot() {
  co_await waitRealSeconds(0.2f);
  GameObject* skull = skullPart.get();
  if (!skull) co_return;
  if (Transform* at = skullPartPos.get()) skull->transform().setPosition(at->position());
  skull->setActive(true);
}

// The figure drops out of its shell and stays limp for the rest of the round.
void figthCapsuleControl::setRagdoll() {
  if (Animator* a = fighterAnimator.get()) a->setEnabled(false);
  if (BoxCollider* c = capsCol.get()) c->setTrigger(true);
  // The limbs' bodies take no mirrored frame: a mirrored figure is turned
  // half round about its own forward instead, which looks the same.
  if (Transform* s = scaleTransform.get(); s && s->localScale().z < 0 && s->childCount() > 0) {
    const Vec3 k = s->localScale();
    s->setLocalScale(Vec3(k.x, k.y, -k.z));
    Transform& figure = *s->getChild(0);
    figure.setLocalRotation(figure.localRotation() * angleAxis(180, vec3::forward));
  }
  const int bodies = bounds_.within(ragdollCounts, ragdollRbs.size(), "ragdollCounts");
  for (int i = 0; i < bodies; ++i) {
    Rigidbody* rb = ragdollRbs[static_cast<size_t>(i)].get();
    if (!rb) continue;
    rb->setKinematic(false);
    rb->setMass(kLimbMass);
    rb->setUseGravity(true);
    rb->setEnabled(true);
  }
  const int cols = bounds_.within(ragdollCounts, ragdollCols.size(), "ragdollCounts");
  for (int i = 0; i < cols; ++i)
    if (Collider* c = ragdollCols[static_cast<size_t>(i)].get()) c->setEnabled(true);
  for (auto& j : armJoints)
    if (ConfigurableJoint* joint = j.get()) joint->setAngularXMotion(JointMotion::Free);
  for (auto& j : legJoints)
    if (ConfigurableJoint* joint = j.get()) joint->setAngularXMotion(JointMotion::Limited);
}

void figthCapsuleControl::resetPlayer() {
  if (Animation* a = bodyAnim.get()) a->play("bodyIdleAnim");
  Transform& t = transform();
  t.setLocalEulerAngles(upRot);
  inWinner = false;
  whatHeight = rnd().rangeFloat(minHeight, maxHeight);
  resetPos = firstPos + Vec3(0, whatHeight, 0);
  currentForce = force;
  const Vec3 angles = t.localEulerAngles();
  downRot = Vec3(angles.x, angles.y, 180);
  if (Animator* a = fighterAnimator.get()) {
    a->setBool("isStarted", true);
    a->setInteger("whatAnim", 0);
  }
  if (Rigidbody* rb = capsuleRb.get()) {
    rb->setVelocity(Vec3(0));
    rb->setAngularVelocity(Vec3(0));
    rb->interpolation = RigidbodyInterpolation::Interpolate;
    rb->setConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                       RigidbodyConstraints::FreezeRotationY);
  }
  isSticked = false;
  if (Collider* leg = winnerLeg.get()) leg->setEnabled(false);
  t.setLocalEulerAngles(Vec3(0));
  whatWall = whatPlayer == 1 ? 1 : 2;
  if (Transform* s = scaleTransform.get()) s->setLocalScale(whatWall == 1 ? leftScale : rightScale);
  setMaterials(normalPhysicMaterial);
  if (Collider* leg = winnerLeg.get()) leg->setMaterial(PhysicMaterial{});
  inUpperHeightReset = inHeightReset = playerSticked = winnerGround = inFly = isLoser = false;
  inReset = true;
}

}  // namespace pd
