#pragma once
// The bomber's round clock and pickups; its behaviour comes with the bomber game.
#include "platform/core/component.h"

namespace pd {

class bomberControl : public ComponentOf<bomberControl> {
 public:
  void startTime() {}
};

}  // namespace pd
