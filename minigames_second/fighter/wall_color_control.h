#pragma once
// The fighter's back wall; its behaviour comes with the fighter game.
#include "platform/core/component.h"

namespace pd {

class wallColorControl : public ComponentOf<wallColorControl> {
 public:
  void resetBack() {}
};

}  // namespace pd
