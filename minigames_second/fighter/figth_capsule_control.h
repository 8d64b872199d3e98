#pragma once
// A fighter capsule; its behaviour comes with the fighter game.
#include "platform/core/component.h"

namespace pd {

class figthCapsuleControl : public ComponentOf<figthCapsuleControl> {
 public:
  bool withBot = false;
};

}  // namespace pd
