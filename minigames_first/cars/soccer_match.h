#pragma once
// Car soccer's plug-in into the party match controller: the field, the cars
// and, against the computer, its car in place of player 2's at scene start;
// the cars and the police car at the start of play; the computer's car and
// the police car stopped at a goal.
#include "core/match/match_game.h"

namespace pd {

class SoccerMatch final : public MatchGame {
 public:
  SoccerMatch() : MatchGame(GameId::Soccer) {}
  void setUp(GameControl& gc, bool onePlayer) override;
  void start(GameControl& gc, bool onePlayer) override;
  void roundDecided(GameControl& gc, int winner) override;
};

}  // namespace pd
