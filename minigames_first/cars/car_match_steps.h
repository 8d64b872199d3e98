#pragma once
// The match steps car soccer and car drop share: against the computer its
// car replaces player 2's and the police car chases it; when the round is
// decided the computer's car and the police car stop.
namespace pd {

class GameControl;
class PlayerSettings;
class soccerBotController;
template <class T>
class Ref;

void wireComputerCar(GameControl& gc, const Ref<PlayerSettings>& police, const char* policeName,
                     const Ref<soccerBotController>& botCar, const char* botCarName);
void stopCars(GameControl& gc, const Ref<PlayerSettings>& police, const char* policeName,
              const Ref<soccerBotController>& botCar, const char* botCarName);

}  // namespace pd
