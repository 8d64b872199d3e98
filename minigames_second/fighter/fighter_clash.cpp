// A clash and the down sequence that ends the bout: the two capsules are
// set side by side at one height, the winner is driven down with the loser
// hanging beside it, and its landing costs the loser a life.
#include "core/match/game_control.h"
#include "minigames_second/fighter/fighter_control.h"
#include "minigames_second/fighter/figth_capsule_control.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace pd {

void fighterControl::checkWinner() {
  if (inCheck) return;
  figthCapsuleControl* one = capsule(1);
  figthCapsuleControl* two = capsule(2);
  if (!one || !two) {
    refs_.note(one ? "fighterCapsule2" : "fighterCapsule1");
    return;
  }
  one->stopRigid();
  two->stopRigid();
  const Transform* t1 = fighter(1);
  const Transform* t2 = fighter(2);
  one->fighterOver(t2 ? t2->position() : Vec3(0));
  two->fighterOver(t1 ? t1->position() : Vec3(0));
  inCheck = true;
}

void fighterControl::fighter1DownForce() { downForce(1); }
void fighterControl::fighter2DownForce() { downForce(2); }

// The moved capsule goes winnerDist towards the middle of the field from the
// other one: the loser beside a winner that came from the near wall, the
// winner beside a loser it met far from its own wall.
void fighterControl::downForce(int winner) {
  inCloseCheck = inCloseSound = false;
  writeTimeScale(1);
  const int loser = 3 - winner;
  Transform* w = fighter(winner);
  Transform* l = fighter(loser);
  figthCapsuleControl* wc = capsule(winner);
  if (!w || !l || !wc) {
    refs_.note("fighter1/fighter2");
    return;
  }
  winnerX = (w->position().x + l->position().x) / 2;
  const bool leftHalf = winnerX < 0;
  const bool fromLeft = wc->whatWall == 1;
  Transform* moved = leftHalf == fromLeft ? l : w;
  Transform* stays = moved == l ? w : l;
  const Vec3 at = stays->position();
  whatWinnerPos = Vec3(at.x + (leftHalf ? winnerDist : -winnerDist), at.y, at.z);
  moved->setPosition(whatWinnerPos);
  winnerY = (w->position().y + l->position().y) / 2;
  for (Transform* t : {w, l}) {
    const Vec3 p = t->position();
    t->setPosition(Vec3(p.x, winnerY, p.z));
  }
  whatWinner = winner;
  invoke(winner == 1 ? "waitDown1" : "waitDown2", 0.5f);
}

void fighterControl::waitDown1() { waitDown(1); }
void fighterControl::waitDown2() { waitDown(2); }

void fighterControl::waitDown(int winner) {
  const int loser = 3 - winner;
  Transform* w = fighter(winner);
  Transform* l = fighter(loser);
  if (!w || !l) return;
  l->setParent(w);
  if (Rigidbody* rb = body(winner)) rb->setKinematic(false);
  if (Rigidbody* rb = body(loser)) rb->interpolation = RigidbodyInterpolation::None;
  if (figthCapsuleControl* c = capsule(winner)) c->winnerDown();
  if (figthCapsuleControl* c = capsule(loser)) c->loserDown();
}

void fighterControl::winnerGround() {
  const int winner = whatWinner == 2 ? 2 : 1;
  const int loser = 3 - winner;
  GameControl* gc = gameControl.get();
  if (!gc) refs_.note("gameControl");
  const int livesLeft = gc ? (loser == 1 ? gc->whatPower1 : gc->whatPower2) : 0;
  figthCapsuleControl* lc = capsule(loser);
  Transform* w = fighter(winner);
  Transform* l = fighter(loser);
  if (livesLeft == 1 && lc && w && l) {
    // The last life: thrown away from the winner at 45 degrees, spinning.
    if (Transform* h = home(loser)) l->setParent(h);
    Rigidbody* rb = body(loser);
    if (rb) rb->setKinematic(false);
    if (figthCapsuleControl* wc = capsule(winner))
      if (Animator* a = wc->fighterAnimator.get()) a->setInteger("whatAnim", 3);
    const Vec3 away = w->position().x > l->position().x ? vec3::left : vec3::right;
    overForceVector = normalized(away + vec3::up);
    if (rb) {
      rb->addForce(overForceVector * overForce, ForceMode::VelocityChange);
      rb->addTorque(vec3::forward * overTorq, ForceMode::VelocityChange);
    }
    lc->setFighterRagdollOver();
  } else if (lc) {
    lc->setFighterOver();
  }
  groundCol();
  for (int side : {1, 2})
    if (figthCapsuleControl* c = capsule(side)) c->inWinner = false;
  refs_.with(PD_REF(camAnim), [](Animation& a) { a.play("camShootDeadRot"); });
}

}  // namespace pd
