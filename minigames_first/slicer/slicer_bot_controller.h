#pragma once
// The slicer's computer opponent; its behaviour comes with the slicer game.
#include "platform/core/component.h"

namespace pd {

class slicerBotController : public ComponentOf<slicerBotController> {
 public:
  void startBot() {}
};

}  // namespace pd
