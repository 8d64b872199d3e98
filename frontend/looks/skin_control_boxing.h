#pragma once
// A boxer's share of the looks in play: the twelve costume anchors its
// costume parts are cloned onto.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class SkinControlBoxing : public ComponentOf<SkinControlBoxing> {
 public:
  std::vector<Ref<GameObject>> BodyParts;
};

}  // namespace pd
