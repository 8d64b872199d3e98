#pragma once
// A finder bomb shape; its behaviour comes with the finder hazards.
#include "platform/core/component.h"

namespace pd {

class bombShapeControl : public ComponentOf<bombShapeControl> {
 public:
  bool inBot = false;
};

}  // namespace pd
