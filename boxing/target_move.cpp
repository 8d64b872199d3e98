#include "boxing/target_move.h"

#include "boxing/player_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace pd {

namespace {
const Vec3 kTurnedAway{-90, 90, -90};  // euler angles after the strike
constexpr float kGoneAfter = 5;        // s after its strike
}

void targetMoveBoxing::update() {
  if (Transform* c = child.get()) c->rotate(Vec3(0, rotateSpeed * Time::deltaTime(), 0));
}

void targetMoveBoxing::fixedUpdate() {
  if (Rigidbody* body = rb.get()) body->setVelocity(transform().forward() * moveSpeed);
}

void targetMoveBoxing::onCollisionEnter(const Collision& c) {
  GameObject* other = c.gameObject;
  if (isChanged || !other || !(other->compareTag("player1") || other->compareTag("player2"))) return;
  isChanged = true;
  transform().setEulerAngles(kTurnedAway);
  hitPos = c.contacts.empty() ? transform().position() : c.contacts.front().point;
  playercontroller = other->getComponentInParent<playerControllerBoxing>();
  if (playerControllerBoxing* p = playercontroller.get()) p->targetPunch(hitPos);
  // Spent, it passes through everything as it leaves: left lying in the
  // ring it would stand between the boxers for the rest of the round.
  for (Collider* col : gameObject().getComponentsInChildren<Collider>()) col->setTrigger(true);
  destroy(&gameObject(), kGoneAfter);
}

}  // namespace pd
