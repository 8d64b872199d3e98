#pragma once
// A car's splash: shown, it stands where its car meets the water and
// bursts once.
#include "platform/core/component.h"

namespace pd {

class SplashSpot : public ComponentOf<SplashSpot> {
 public:
  Ref<Transform> car;
  float surfaceY = 0;  // metres, the water's surface

  void onEnable() override;
};

}  // namespace pd
