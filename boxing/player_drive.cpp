// The computer's and the boxing menu's drive through the boxer; the boxing
// bot fills them.
#include "boxing/player_controller.h"

namespace pd {

void playerControllerBoxing::torqControl(int) {}
void playerControllerBoxing::punchControl() {}
void playerControllerBoxing::jumpControl() {}
void playerControllerBoxing::botPunchTake() {}
void playerControllerBoxing::menuPunchControl() {}

}  // namespace pd
