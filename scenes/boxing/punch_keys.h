#pragma once
// The keyboard's share of a boxer's punch button: the boxer's punch key
// presses and releases the button as a touch would. Only the key's edges
// act, so a thumb on the on-screen button is never overridden.
#include "platform/core/component.h"

namespace pd {

class playerControllerBoxing;

class PunchKeys : public ComponentOf<PunchKeys> {
 public:
  Ref<playerControllerBoxing> fighter;  // whose punch key (it follows setReverseMove)

  void update() override;
};

}  // namespace pd
