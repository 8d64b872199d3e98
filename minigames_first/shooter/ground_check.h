#pragma once
// A shooter avatar's ground sensor; its ray, dust and edge zones come with
// the shooter game.
#include "platform/core/component.h"

namespace pd {

class groundCheck : public ComponentOf<groundCheck> {
 public:
  bool isGrounded = false;  // the ground ray hits
  bool isCollided = false;  // touched the ground since it last left it
  void playJumpPart() {}
};

}  // namespace pd
