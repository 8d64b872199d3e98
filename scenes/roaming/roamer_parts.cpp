/*
 * Hangs a trigger box on an animal as a child object, so the zone moves with it.
 */
#include "scenes/roaming/roamer_parts.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"

namespace pd {

BoxCollider* nearbyZone(Engine& e, Transform& animal, float halfAcross, float lift, float height, int layer) {
  GameObject* zone = e.createObject("RunDetect", &animal);
  zone->layer = layer;
  auto* box = zone->addComponent<BoxCollider>();
  box->setSize(Vec3(2 * halfAcross, height, 2 * halfAcross));
  // The box is placed by its centre: lift 0.5 and height 2 give 1.5, so it spans 0.5 to 2.5.
  box->setCenter(Vec3(0, lift + height / 2, 0));
  box->setTrigger(true);
  return box;
}

}  // namespace pd
