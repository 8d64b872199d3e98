// What other parts of the boxing game drive through the boxer: its blow
// reactions (the hit pipeline) and the computer's and menu's drive (the
// boxing bot). Only the end of the blow protection is built yet.
#include "boxing/player_controller.h"

namespace pd {

void playerControllerBoxing::waitforHit() { inHit = false; }

void playerControllerBoxing::getPunchHit(int) {}
void playerControllerBoxing::getHeadHit(int) {}
void playerControllerBoxing::getBombHit() {}
void playerControllerBoxing::getBump() {}
void playerControllerBoxing::PunchBackForce() {}

void playerControllerBoxing::torqControl(int) {}
void playerControllerBoxing::punchControl() {}
void playerControllerBoxing::jumpControl() {}
void playerControllerBoxing::botPunchTake() {}
void playerControllerBoxing::menuPunchControl() {}

}  // namespace pd
