#pragma once
// What the party avatar asks of its bomber tank: start it at the start of play
// and mark player 1's tank in one-player mode.
#include "platform/core/component.h"

namespace pd {

class TankLink : public Component {
 public:
  bool inBot = false;  // one-player mode
  bool isBot = false;  // driven by the computer
  virtual void startTank() = 0;
};

}  // namespace pd
