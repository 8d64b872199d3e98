#pragma once
// The slicer's fruit launcher; its behaviour comes with the slicer game.
#include "platform/core/component.h"

namespace pd {

class GunControl : public ComponentOf<GunControl> {
 public:
  bool inBot = false;
  void startGun() {}
  void stopGun() {}
};

}  // namespace pd
