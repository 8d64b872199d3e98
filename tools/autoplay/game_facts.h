#pragma once
// What the harness needs to know per game number, decoded in this one place
// until the game table holds it.
#include <string>

namespace pd {

inline constexpr int kBoxingGame = 9;

// Won rounds that end a match: 3, boxing 2.
int roundsToWin(int game);
// The scene the menu loads for the game.
const char* sceneFor(int game);
// The game being played in `scene`, given the stored "whatGame": the boxing
// scene is always boxing, whatever was stored.
int gameInScene(const std::string& scene, int storedGame);

}  // namespace pd
