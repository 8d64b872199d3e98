#pragma once
// A player's or police car; its driving comes with the car games.
#include "platform/core/component.h"

namespace pd {

class carController : public ComponentOf<carController> {
 public:
  bool inBot = false;
  void stopPoliceCar() {}
};

}  // namespace pd
