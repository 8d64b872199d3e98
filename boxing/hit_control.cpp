/*
 * Passes blows on a body part to the boxer's hit controller; without one, the blow is dropped.
 */
#include "boxing/hit_control.h"

#include "boxing/hit_controller.h"

namespace pd {

void hitControlBoxing::getHit(const Vec3& pos, int inSuper) {
  if (hitcontroller) hitcontroller->hitWithPunch(pos, inSuper);
}

void hitControlBoxing::getHeadHit(const Vec3& pos, int inSuper) {
  if (hitcontroller) hitcontroller->hitWithHead(pos, inSuper);
}

}  // namespace pd
