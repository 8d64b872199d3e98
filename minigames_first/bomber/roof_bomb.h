#pragma once
// The bomber's field bomb; its behaviour comes with the bomber game.
#include "platform/core/component.h"

namespace pd {

class roofBomb : public ComponentOf<roofBomb> {
 public:
  bool inBot = false;
};

}  // namespace pd
