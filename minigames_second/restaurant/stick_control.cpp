/*
 * Turns a thrown order's first contact with its intended head into a hit: it hangs on the head,
 * tells the customer, scores for the thrower and schedules its own return. The sticked flag spans
 * that whole time, from the hit to the return to the pool.
 */
#include "minigames_second/restaurant/stick_control.h"

#include "core/match/game_control.h"
#include "minigames_second/restaurant/burger_control.h"
#include "minigames_second/restaurant/head_stick_control.h"
#include "minigames_second/restaurant/restaurant_kinds.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace pd {

// The delayed invoke in onTriggerEnter finds the method by this name, so the two strings must
// match.
void stickControl::registerMethods(MethodTable& t) { t.add("sendToRepo", [this] { sendToRepo(); }); }

void stickControl::onTriggerEnter(Collider& other) {
  // While sticked is set, further heads touched during the two-second wait cannot score.
  if (other.gameObject().tag != "tntBox" || sticked) return;
  auto* head = other.gameObject().getComponent<pd::headStickControl>();
  if (!head) return;
  headStickControl = head;
  // An order counts only on the head it was thrown at.
  if (head->orderTaken || !head->headRb || head->headRb.get() != whatHeadRb.get()) return;
  if (rb) rb->setKinematic(false);
  transform().setParent(&head->transform());
  // This sets the head's orderTaken, so a second order arriving at the same head fails the test
  // above and scores nothing.
  head->orderOnHead(forceDirection);
  if (GameControl* gc = gameControl.get()) {
    if (whatPlayer == 1)
      gc->burgerPoint1(burgerPoint);
    else if (whatPlayer == 2)
      gc->burgerPoint2(burgerPoint);
  }
  invoke("sendToRepo", 2);
  sticked = true;
}

// Back in its pool, ready for the next throw of its kind.
void stickControl::sendToRepo() {
  if (rb) rb->setVelocity(Vec3(0));
  if (burgerControl && restaurant::isKind(whatOrder)) {
    auto& pool = whatOrder == 1   ? burgerControl->fantaControls
                 : whatOrder == 2 ? burgerControl->cokeControls
                                  : burgerControl->burgerControls;
    // Adding only once keeps a repeated return from listing the same order twice, which would let
    // two throws share one object.
    restaurant::addOnce(pool, this);
  }
  gameObject().setActive(false);
  if (Transform* repo = repoParent.get()) {
    transform().setParent(repo);
    transform().setPosition(repo->position());
  }
  // Cleared last, this lets the order register a hit on its next throw.
  sticked = false;
}

}  // namespace pd
