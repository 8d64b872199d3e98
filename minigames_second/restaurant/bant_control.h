#pragma once
// The conveyor a restaurant customer rides; its behaviour comes with the restaurant game.
#include "platform/core/component.h"

namespace pd {

class bantControl : public ComponentOf<bantControl> {
 public:
  void bantOff() {}
};

}  // namespace pd
