#pragma once
// A shooter avatar's ground sensor; its ray, dust and edge zones come with
// the shooter game.
#include "core/links/shooter_links.h"
#include "platform/core/component.h"

namespace pd {

class groundCheck : public ComponentOf<groundCheck, GroundSensorLink> {
 public:
  void playJumpPart() override {}
};

}  // namespace pd
