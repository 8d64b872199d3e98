/*
 * Plays the dust particles, or does nothing when none are set.
 */
#include "minigames_first/catcher/chicken_jump_control.h"

#include "platform/render/particles.h"

namespace pd {

void chickenJumpControl::jump() {
  if (jumpPart) jumpPart->play();
}

}  // namespace pd
