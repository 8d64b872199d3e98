#pragma once
// A hunter's crossbow; its firing loops come with the hunter game.
#include "core/links/crossbow_link.h"
#include "platform/core/component.h"

namespace pd {

class arbaletControl : public ComponentOf<arbaletControl, CrossbowLink> {
 public:
  void startArbalet() override {}
  void stopArbalet() override {}
  void stopSuddenArbalet() override {}
};

}  // namespace pd
