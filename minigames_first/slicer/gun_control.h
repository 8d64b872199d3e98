#pragma once
// The slicer's fruit launcher; its behaviour comes with the slicer game.
#include "core/links/bot_flag_link.h"
#include "platform/core/component.h"

namespace pd {

class GunControl : public ComponentOf<GunControl, BotFlagLink> {
 public:
  void startGun() {}
  void stopGun() {}
};

}  // namespace pd
