/*
 * Turns contact with ground colliders into isGrounded and landing calls on the fighter, and corner
 * triggers into the bot's onCorner flag. Colliders with other tags change nothing, and a missing
 * fighter or bot is skipped.
 */
#include "boxing/ground_check.h"

#include "boxing/bot_controller.h"
#include "boxing/player_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace pd {

namespace {
bool isGround(const Collision& c) { return c.collider && c.collider->compareTag("Ground"); }
}  // namespace

void groundCheckBoxing::onCollisionEnter(const Collision& c) {
  if (!isGround(c)) return;
  isGrounded = true;
  // Without a body the speed counts as 0, so only a negative maxVel would raise dust.
  colVel = rb ? rb->speed() : 0;
  // An empty contact list keeps the previous landing point.
  if (!c.contacts.empty()) cont = c.contacts.front().point;
  playerControllerBoxing* fighter = playercontrol.get();
  if (!fighter) return;
  if (colVel > maxVel) fighter->groundPart(cont);
  fighter->groundOn(cont);
}

void groundCheckBoxing::onCollisionExit(const Collision& c) {
  if (!isGround(c)) return;
  isGrounded = false;
  if (playercontrol) playercontrol->groundOff();
}

void groundCheckBoxing::onTriggerEnter(Collider& other) {
  if (other.compareTag("Corner") && botController) botController->onCorner = true;
}

void groundCheckBoxing::onTriggerExit(Collider& other) {
  if (other.compareTag("Corner") && botController) botController->onCorner = false;
}

}  // namespace pd
