#pragma once
// The pinata field's spawner; its behaviour comes with the pinata field.
#include "platform/core/component.h"

namespace pd {

class PinSpawnControl : public ComponentOf<PinSpawnControl> {
 public:
  bool inBot = false;
  void stopSpawn() {}
};

}  // namespace pd
