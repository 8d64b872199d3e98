#pragma once
// A player's or police car; its driving comes with the car games.
#include "core/links/car_link.h"
#include "platform/core/component.h"

namespace pd {

class carController : public ComponentOf<carController, CarLink> {
 public:
  void stopPoliceCar() {}
};

}  // namespace pd
