/*
 * Supplies the default tutorial by passing the call to the controller's joystick tutorial.
 */
#include "core/match/match_game.h"

#include "core/match/game_control.h"

namespace pd {

void MatchGame::setUpTutorial(GameControl& gc, bool onePlayer) { gc.joystickTutorial(onePlayer); }

}  // namespace pd
