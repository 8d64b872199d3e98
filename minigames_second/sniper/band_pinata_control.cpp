/*
 * Drives a rider along a band by physics: enterBand picks the direction, each fixed step pushes
 * the body that way, and a trigger tagged "Automat" ends the ride in the gold pool.
 */
#include "minigames_second/sniper/band_pinata_control.h"

#include "minigames_second/sniper/band_spawn_control.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace pd {

void bandPinataControl::enterBand(int whatDirect) {
  bandDirect = whatDirect == 1 ? vec3::right : vec3::left;
  onBand = true;
}

void bandPinataControl::fixedUpdate() {
  Rigidbody* body = rb.get();
  if (!onBand || !body) return;
  const Vec3 v = body->velocity();
  // The cap scales the whole velocity, falling included, and comes before the push, so a step may
  // end slightly above maxSpeed.
  if (magnitude(v) > maxSpeed) body->setVelocity(normalized(v) * maxSpeed);
  body->addForce(bandDirect * bandSpeed, ForceMode::Acceleration);
}

void bandPinataControl::onTriggerEnter(Collider& other) {
  if (other.compareTag("Automat")) sendToList();
}

void bandPinataControl::sendToList() {
  onBand = false;
  gameObject().setActive(false);
  if (bandSpawnControl* s = spawnControl.get()) s->goldBoxList.giveBack(&gameObject());
}

}  // namespace pd
