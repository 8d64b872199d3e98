#pragma once
// A finder shape's mover; its runs and free flight come with the finder game.
#include "platform/core/component.h"

namespace pd {

class shapeMove : public ComponentOf<shapeMove> {
 public:
  void shapeFit() {}
  void shapeFree() {}
};

}  // namespace pd
