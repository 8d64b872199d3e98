#pragma once
// The cars both car games share: player 1's and player 2's cars, the
// computer's car (hidden until one-player mode shows it) and the police
// car, each a low kart with its damage bar, lamps and smoke, and a party
// avatar seated in each player's car, jointed to it.
#include <string>

#include "platform/math/vec.h"

namespace pd {

class Engine;
class Transform;
class GameControl;
class Joystick;
class PlayerSettings;
class carController;
class soccerBotController;

// Where the cars start: player 1 faces +x from the left, side 2 faces -x
// from the right, the police car starts on the far side facing the near one.
struct CarPlaces {
  float startX = 6;      // metres either side of the middle
  float policeZ = 4.5f;  // metres towards the far side
  float groundY = 0;     // metres, the top of the ground they stand on
};

// The sticks the two human cars read (and whose keys they answer).
struct CarSticks {
  Joystick* player1 = nullptr;
  Joystick* player2 = nullptr;
};

struct CarSet {
  carController *car1, *car2, *carBot, *police;
  soccerBotController* bot;
  PlayerSettings *driver1, *driver2, *driverBot, *policeHub;
};

// The collider names the deep water tells the sides apart by.
inline constexpr const char* kColliderP1 = "ColliderP1";
inline constexpr const char* kColliderP2 = "ColliderP2";

// Builds the four cars under `root` for game `game` (4 or 10), their drivers
// and the police car's chase wiring.
CarSet buildCarSet(Engine& e, GameControl& gc, Transform& root, int game, const CarPlaces& places,
                   const CarSticks& sticks);

}  // namespace pd
