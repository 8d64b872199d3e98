#pragma once
// A restaurant player's carry and fill state; its zones and fills come with
// the restaurant game.
#include "platform/core/component.h"

namespace pd {

class automatControl : public ComponentOf<automatControl> {
 public:
  void burgerOut() {}
  void burgerReset() {}
  void cleanHandsForDeliver() {}
  void handsOff() {}
};

}  // namespace pd
