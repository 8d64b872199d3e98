#pragma once
// The computer's aim in the car drop: a point on the platform that follows
// the car it hunts but stays `keepOff` metres inside the edges, so the
// computer shoves its quarry towards the water without driving in after it
// on purpose.
#include "platform/core/component.h"

namespace pd {

class Transform;

class dropTargetMark : public ComponentOf<dropTargetMark> {
 public:
  Ref<Transform> quarry;  // the car hunted; unset: the mark stays where it is
  float halfWidth = 0, halfDepth = 0;  // metres from the platform's middle to its edges
  float keepOff = 0;                   // metres the mark keeps inside them

  void update() override;
};

}  // namespace pd
