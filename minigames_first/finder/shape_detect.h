#pragma once
// A finder base slot; its placing and scoring come with the finder game.
#include "core/links/finder_links.h"
#include "platform/core/component.h"

namespace pd {

class shapeDetect : public ComponentOf<shapeDetect, ShapeSlotLink> {
 public:
  void setShape(Transform* /*whatShapes*/) override {}
};

}  // namespace pd
