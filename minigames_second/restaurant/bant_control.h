#pragma once
// The conveyor a restaurant customer rides; its behaviour comes with the restaurant game.
#include "core/links/restaurant_links.h"
#include "platform/core/component.h"

namespace pd {

class bantControl : public ComponentOf<bantControl, ConveyorLink> {
 public:
  void bantOff() override {}
};

}  // namespace pd
