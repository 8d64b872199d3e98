#pragma once
// Moves a player's name label after that player's body.
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class nameFollow : public ComponentOf<nameFollow> {
 public:
  Ref<Transform> target;
  float moveLerp = 10;

  // A fixed share of the gap per frame, whatever the frame time.
  void lateUpdate() override;
};

}  // namespace pd
