#include "boxing/blow_sensors.h"

#include "boxing/hit_control.h"
#include "boxing/hit_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"

namespace pd {

namespace {

// The relay of the other boxer's part this contact touches, or none.
hitControlBoxing* struckRelay(const Collision& c, const hitControllerBoxing* own) {
  if (!c.collider || !(c.collider->compareTag("player1") || c.collider->compareTag("player2"))) return nullptr;
  auto* relay = c.collider->gameObject().getComponent<hitControlBoxing>();
  if (!relay || !relay->hitcontroller) return nullptr;
  if (own && relay->hitcontroller.get() == own) return nullptr;
  return relay;
}

// One blow from an armed sensor; `deliver(relay, super)` hands it over.
template <class Sensor, class Deliver>
bool land(Sensor& s, const Collision& c, Deliver&& deliver) {
  if (!s.inPunch) return false;
  hitControlBoxing* relay = struckRelay(c, s.hitcontroller.get());
  if (!relay) return false;
  s.hitcontrol = relay;
  s.hitPos = c.contacts.empty() ? c.collider->transform().position() : c.contacts.front().point;
  if (s.inSuper) {
    deliver(*relay, 1);
    if (s.hitcontroller) s.hitcontroller->hitReset();
  }
  // A reset that ended the super leaves a normal blow from the same contact.
  if (!s.inSuper) deliver(*relay, 0);
  if (!s.inMenu && s.hitcontroller) s.hitcontroller->hitPlus();
  return true;
}

}  // namespace

void HandControlBoxing::start() {
  if (!hitcontroller) hitcontroller = gameObject().getComponentInParent<hitControllerBoxing>();
}

void HandControlBoxing::onCollisionStay(const Collision& c) {
  auto blow = [this](hitControlBoxing& relay, int super) { relay.getHit(hitPos, super); };
  if (land(*this, c, blow)) inPunch = false;
}

void HeadControlBoxing::start() {
  if (!hitcontroller) hitcontroller = gameObject().getComponentInParent<hitControllerBoxing>();
}

void HeadControlBoxing::onCollisionStay(const Collision& c) {
  auto blow = [this](hitControlBoxing& relay, int super) { relay.getHeadHit(hitPos, super); };
  if (!land(*this, c, blow)) return;
  if (fusePart1) fusePart1->stop();
  if (fusePart2) fusePart2->stop();
  inPunch = false;
}

}  // namespace pd
