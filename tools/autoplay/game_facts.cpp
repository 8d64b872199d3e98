/*
 * Answers questions about a game by comparing its number, with boxing as the special case in each
 * function.
 */
#include "tools/autoplay/game_facts.h"

#include "scenes/scene_names.h"

namespace pd {

int roundsToWin(int game) { return game == kBoxingGame ? 2 : 3; }

const char* sceneFor(int game) {
  if (game == kBoxingGame) return scene_names::Boxing;
  // Boxing has already returned, so 11 gives Game and 12 gives Game2.
  return game >= 12 ? scene_names::Game2 : scene_names::Game;
}

int gameInScene(const std::string& scene, int storedGame) {
  return scene == scene_names::Boxing ? kBoxingGame : storedGame;
}

}  // namespace pd
