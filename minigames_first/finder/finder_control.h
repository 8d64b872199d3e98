#pragma once
// The finder's field controller; its behaviour comes with the finder game.
#include "platform/core/component.h"

namespace pd {

class finderControl : public ComponentOf<finderControl> {
 public:
  void setBot() {}
};

}  // namespace pd
