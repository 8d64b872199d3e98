/*
 * Each frame, sets the aim's roll and the optional arrow's yaw from the capsule's wall: 180
 * degrees on wall 2, otherwise zero.
 */
#include "scenes/fighter/aim_facing.h"

#include "minigames_second/fighter/figth_capsule_control.h"

namespace pd {

void AimFacing::update() {
  const figthCapsuleControl* c = capsule.get();
  if (!c) return;
  const bool right = c->whatWall == 2;
  transform().setLocalEulerAngles(Vec3(0, 0, right ? 180.0f : 0.0f));
  if (Transform* a = arrow.get()) a->setLocalEulerAngles(Vec3(0, right ? 180.0f : 0.0f, 0));
}

}  // namespace pd
