#pragma once
// Runs party matches without a person: writes the menu's choices, loads the
// party scene of the game, drives each human side with a scripted player and
// asks for a rematch in the end room until enough matches have ended.
#include <cstdint>

#include "tools/autoplay/scripted_player.h"

namespace pd {

class Engine;
class GameControl;

struct AutoplayOptions {
  int game = 1;
  bool againstComputer = true;  // --mode bot; false: two players
  int matches = 1;
  uint64_t seed = 1;
};

class AutoplayDriver {
 public:
  AutoplayDriver(Engine& engine, AutoplayOptions options);
  // Writes the menu's keys and asks for the party scene of the game.
  bool begin();
  // After every frame; `matchesEnded` as counted by the caller.
  void afterFrame(int matchesEnded);
  bool done(int matchesEnded) const { return matchesEnded >= options_.matches; }
  // Done, and the last match's end room has opened and settled.
  bool finished(int matchesEnded) const;
  int rematches() const { return rematches_; }

  // The scene the game table names for a game number.
  static const char* sceneFor(int game);

 private:
  void play(GameControl& gc, float dt);
  bool pressRematch(GameControl& gc);
  Engine& engine_;
  AutoplayOptions options_;
  ScriptedPlayer player1_, player2_;
  float endRoomSeconds_ = 0;
  int rematches_ = 0;
};

}  // namespace pd
