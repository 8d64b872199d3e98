#pragma once
// The relay on each hittable part of a boxer (tagged "player1" or
// "player2"): a blow on the part goes to the boxer's hit controller.
#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class hitControllerBoxing;

class hitControlBoxing : public ComponentOf<hitControlBoxing> {
 public:
  Ref<hitControllerBoxing> hitcontroller;

  void getHit(const Vec3& pos, int inSuper);
  void getHeadHit(const Vec3& pos, int inSuper);
};

}  // namespace pd
