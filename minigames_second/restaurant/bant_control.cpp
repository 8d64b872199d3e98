#include "minigames_second/restaurant/bant_control.h"

#include "core/avatar/flat.h"
#include "minigames_second/restaurant/customer_control.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"

namespace pd {

void bantControl::registerMethods(MethodTable& t) { t.add("waitRot", [this] { waitRot(); }); }

void bantControl::bantOff() {
  orderTaken = true;
  onBant = false;
}

void bantControl::onTriggerEnter(Collider& other) {
  GameObject& zone = other.gameObject();
  if (zone.tag == "Barrel" && !orderTaken) {
    if (!orderStarted) {
      orderStarted = true;
      if (customerControl) customerControl->startOrder();
    }
    turnTarget = zone.transform().localRotation();
    if (rootJoint) rootJoint->setTargetRotation(turnTarget);
    invoke("waitRot", 0.25f);
  } else if (zone.tag == "WallOff") {
    if (auto* area = zone.getComponent<pd::fullControl>()) {
      fullControl = area;
      area->checkInFull();
    }
  }
}

void bantControl::onTriggerExit(Collider& other) {
  GameObject& zone = other.gameObject();
  if (zone.tag != "WallOff") return;
  if (auto* area = zone.getComponent<pd::fullControl>()) area->checkOutFull();
}

void bantControl::waitRot() {
  if (orderTaken) return;
  // The right axis of the facing the zone turns the root to. The root's own
  // axis is still swinging round a quarter of a second in, and a rider sent
  // along it slides sideways into the rails and stalls there.
  forceVector = normalized(flat(inverse(turnTarget) * vec3::right));
  onBant = true;
}

void bantControl::fixedUpdate() {
  if (!onBant) return;
  if (Rigidbody* rb = RootRigid.get()) rb->setVelocity(forceVector * bantSpeed);
}

}  // namespace pd
