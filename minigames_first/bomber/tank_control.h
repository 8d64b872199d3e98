#pragma once
// A bomber tank; its driving and firing come with the bomber game.
#include "platform/core/component.h"

namespace pd {

class tankControl : public ComponentOf<tankControl> {
 public:
  bool inBot = false;
  bool isBot = false;
  void startBot() {}
};

}  // namespace pd
