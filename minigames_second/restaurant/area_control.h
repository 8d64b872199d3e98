#pragma once
// A restaurant serving area; its behaviour comes with the restaurant game.
#include "platform/core/component.h"

namespace pd {

class areaControl : public ComponentOf<areaControl> {
 public:
  bool inBot = false;
};

}  // namespace pd
