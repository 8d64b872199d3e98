#pragma once
// The pinata field's spawner; its behaviour comes with the pinata field.
#include "core/links/bot_flag_link.h"
#include "platform/core/component.h"

namespace pd {

class PinSpawnControl : public ComponentOf<PinSpawnControl, BotFlagLink> {
 public:
  void stopSpawn() {}
};

}  // namespace pd
