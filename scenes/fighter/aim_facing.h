#pragma once
// The aim of a fighter capsule faces the field from either wall. The leap
// runs along the aim's forward from the left wall and against it from the
// right one, so on the right wall the aim's mount rolls half round (its
// upward swing then points down-field behind the capsule's back) and the
// arrow that shows the leap turns to the other end.
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class figthCapsuleControl;

class AimFacing : public ComponentOf<AimFacing> {
 public:
  Ref<figthCapsuleControl> capsule;
  Ref<Transform> arrow;

  // Before the capsule's own update, so a leap reads this frame's facing.
  void update() override;
};

}  // namespace pd
