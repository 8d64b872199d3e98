#pragma once
// A finder base slot; its placing and scoring come with the finder game.
#include "platform/core/component.h"

namespace pd {

class shapeDetect : public ComponentOf<shapeDetect> {
 public:
  void setShape(Transform* /*whatShapes*/) {}
};

}  // namespace pd
