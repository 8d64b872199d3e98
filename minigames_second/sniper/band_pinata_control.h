#pragma once
// A rider of the sniper's bands tagged "Pinata": it rides towards the
// band's direction and goes into the gold pool at the band's end.
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class bandSpawnControl;
class Rigidbody;

class bandPinataControl : public ComponentOf<bandPinataControl> {
 public:
  Ref<bandSpawnControl> spawnControl;
  Ref<Rigidbody> rb;
  float bandSpeed = 5, maxSpeed = 2;  // m/s² along the band, m/s at most
  bool onBand = false;
  Vec3 bandDirect{0};

  void enterBand(int whatDirect);
  void sendToList();

  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;
};

}  // namespace pd
