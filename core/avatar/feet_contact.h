#pragma once
// The foot sensor: tells the body when its foot touches the ground.
#include "platform/core/component.h"

namespace pd {

class APRController;

class FeetContact : public ComponentOf<FeetContact> {
 public:
  Ref<APRController> APR_Player;

  // A foot that stays down also counts: the ground ray can lose the floor
  // while the feet never left it.
  void onCollisionEnter(const Collision& c) override { touched(c); }
  void onCollisionStay(const Collision& c) override { touched(c); }

 private:
  void touched(const Collision& c);
};

}  // namespace pd
