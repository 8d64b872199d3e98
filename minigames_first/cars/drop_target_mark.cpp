/*
 * Each frame, places the mark at the quarry's position, clamped in the parent's local space.
 */
#include "minigames_first/cars/drop_target_mark.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace pd {

void dropTargetMark::update() {
  Transform* q = quarry.get();
  Transform* parent = transform().parent();
  if (!q || !parent) return;
  Vec3 at = parent->inverseTransformPoint(q->position());
  // A half width of 10 with keepOff 2 allows -8 to 8; the floor of 0 keeps clamp's bounds in
  // order.
  const float x = std::max(0.0f, halfWidth - keepOff), z = std::max(0.0f, halfDepth - keepOff);
  at.x = std::clamp(at.x, -x, x);
  at.z = std::clamp(at.z, -z, z);
  at.y = transform().localPosition().y;
  transform().setLocalPosition(at);
}

}  // namespace pd
