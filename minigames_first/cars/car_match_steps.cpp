/*
 * Applies the car games' shared setup and stop steps to the match controller's objects. Each step
 * goes through GameControl::with, which takes a reference, a name for it and the action to run, so
 * the callers pass every reference together with its name.
 */
#include "minigames_first/cars/car_match_steps.h"

#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_first/cars/car_controller.h"
#include "minigames_first/cars/soccer_bot_controller.h"

namespace pd {

void wireComputerCar(GameControl& gc, const Ref<PlayerSettings>& police, const char* policeName,
                     const Ref<soccerBotController>& botCar, const char* botCarName) {
  gc.with(police, policeName, [&gc](PlayerSettings& p) {
    // With inBot set, the police car's chooseTarget weighs the computer's car against player 1's
    // instead of player 2's, whose car is switched off below.
    gc.with(p.carController, "police carController", [](carController& c) { c.inBot = true; });
  });
  gc.with(PD_FIELD(gc, playerSettings2), [&gc](PlayerSettings& p) {
    gc.with(p.carController, "playerSettings2.carController", [](carController& c) { c.gameObject().setActive(false); });
  });
  gc.with(botCar, botCarName, [](soccerBotController& b) { b.gameObject().setActive(true); });
}

void stopCars(GameControl& gc, const Ref<PlayerSettings>& police, const char* policeName,
              const Ref<soccerBotController>& botCar, const char* botCarName) {
  // The computer's car is stopped only in a match against it, while the police car is stopped in
  // both modes.
  if (gc.inBot) gc.with(botCar, botCarName, [](soccerBotController& b) { b.stopBotCar(); });
  gc.with(police, policeName, [&gc](PlayerSettings& p) {
    gc.with(p.carController, "police carController", [](carController& c) { c.stopPoliceCar(); });
  });
}

}  // namespace pd
