/*
 * Turns a foot's contact with an object on the Ground layer into a landing call, and ignores
 * contacts while the body already counts as grounded.
 */
#include "core/avatar/feet_contact.h"

#include "core/avatar/apr_controller.h"
#include "platform/core/engine.h"
#include "platform/physics/collision.h"
#include "platform/physics/world.h"

namespace pd {

void FeetContact::touched(const Collision& c) {
  APRController* body = APR_Player.get();
  if (!body || body->isGrounded || !c.gameObject) return;
  static const std::string ground = "Ground";
  if (c.gameObject->layer == engine().module<PhysicsWorld>().layers().layerFromName(ground)) body->PlayerLanded();
}

}  // namespace pd
