/*
 * Narrows contacts down to player-tagged parts, finds the controller among the part's parents and
 * hands it the first contact's point and normal, keeping both with the controller as a record of
 * the last bump.
 */
#include "minigames_second/runner/obs_bump_control.h"

#include "core/avatar/apr_controller.h"
#include "platform/core/game_object.h"
#include "platform/physics/collision.h"

namespace pd {

void obsBumpControl::onCollisionEnter(const Collision& c) {
  // The first contact is read below, so an empty list has to stop here.
  if (!c.gameObject || c.contacts.empty()) return;
  if (!c.gameObject->compareTag("player1") && !c.gameObject->compareTag("player2")) return;
  APRController* body = c.gameObject->getComponentInParent<APRController>();
  if (!body) return;
  aprController = body;
  contactPoint = c.contacts.front().point;
  contactNormal = c.contacts.front().normal;
  body->bumpTorq(contactPoint, contactNormal);
}

}  // namespace pd
