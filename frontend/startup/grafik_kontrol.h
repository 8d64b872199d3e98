#pragma once
// Start scene: sets the frame rate and moves on to the menu after a pause.
#include "platform/core/component.h"

namespace pd {

class GrafikKontrol final : public ComponentOf<GrafikKontrol> {
 public:
  void start() override;
  Routine startGame();
};

}  // namespace pd
