#pragma once
// A finder shape's mover; its runs and free flight come with the finder game.
#include "core/links/finder_links.h"
#include "platform/core/component.h"

namespace pd {

class shapeMove : public ComponentOf<shapeMove, ShapeMoverLink> {
 public:
  void shapeFit() override {}
  void shapeFree() override {}
};

}  // namespace pd
