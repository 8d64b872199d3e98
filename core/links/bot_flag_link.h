#pragma once
// A first-scene controller that the match controller tells about one-player
// mode in every game, whichever game is active: the slicer's fruit launcher
// and the pinata field's spawner.
#include "platform/core/component.h"

namespace pd {

class BotFlagLink : public Component {
 public:
  bool inBot = false;
};

}  // namespace pd
