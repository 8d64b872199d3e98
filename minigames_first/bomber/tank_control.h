#pragma once
// A bomber tank; its driving and firing come with the bomber game.
#include "core/links/tank_link.h"
#include "platform/core/component.h"

namespace pd {

class tankControl : public ComponentOf<tankControl, TankLink> {
 public:
  void startBot() {}
  void startTank() override {}
};

}  // namespace pd
