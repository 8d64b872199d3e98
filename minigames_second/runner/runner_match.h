#pragma once
// The runner's plug-in into the party match controller: the camera's start
// position and the field at scene start, its own tutorial panels, the floor,
// the avatars and the computer opponent at the start of play, and the finish
// when a runner falls in the water.
#include "core/match/match_game.h"

namespace pd {

class RunnerMatch final : public MatchGame {
 public:
  RunnerMatch() : MatchGame(GameId::Runner) {}
  void setUp(GameControl& gc, bool onePlayer) override;
  void start(GameControl& gc, bool onePlayer) override;
  void setUpTutorial(GameControl& gc, bool onePlayer) override;
  void roundDecided(GameControl& gc, int winner) override;
};

}  // namespace pd
