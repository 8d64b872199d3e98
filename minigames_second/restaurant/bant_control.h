#pragma once
// A customer's ride: the first turn zone ("Barrel") starts its order, every
// turn zone faces it along the next belt, and while on the belt its root
// travels along its right axis at the belt's speed. It also counts itself
// into the spawn areas ("WallOff") it stands in.
#include "core/links/restaurant_links.h"
#include "platform/core/component.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace pd {

class ConfigurableJoint;
class Rigidbody;
class customerControl;
class fullControl;

class bantControl : public ComponentOf<bantControl, ConveyorLink> {
 public:
  Ref<pd::customerControl> customerControl;
  bool orderStarted = false, orderTaken = false, onBant = false;
  Ref<Rigidbody> RootRigid;
  Ref<ConfigurableJoint> rootJoint;
  Vec3 forceVector{0};
  Quat turnTarget{1, 0, 0, 0};  // the root joint's target from the last turn zone
  float bantSpeed = 0, bantSpeedReset = 0, bantSpeedSlower = 0, bantSpeedSpeeder = 0;
  Ref<pd::fullControl> fullControl;

  void bantOff() override;
  void speedUpSet() { bantSpeed = bantSpeedSpeeder; }
  void slowDownSet() { bantSpeed = bantSpeedSlower; }
  void resetSet() { bantSpeed = bantSpeedReset; }

  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void registerMethods(MethodTable& t) override;

 private:
  void waitRot();
};

// One spawn area's occupancy: how many customers stand in it.
class fullControl : public ComponentOf<fullControl> {
 public:
  bool isFulled = false;
  int fullCount = 0;
  void checkInFull() {
    ++fullCount;
    isFulled = fullCount >= 1;
  }
  void checkOutFull() {
    --fullCount;
    if (fullCount <= 0) isFulled = false;
  }
};

}  // namespace pd
