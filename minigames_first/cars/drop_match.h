#pragma once
// Car drop's plug-in into the party match controller: the field, the cars
// and, against the computer, its car in place of player 2's at scene start;
// the cars and the police car at the start of play; the computer's car and
// the police car stopped when a car sinks. A stored 9 in a party scene is set
// up as the car drop too.
#include "core/match/match_game.h"

namespace pd {

class DropMatch final : public MatchGame {
 public:
  DropMatch() : MatchGame(GameId::Drop) {}
  void setUp(GameControl& gc, bool onePlayer) override;
  void start(GameControl& gc, bool onePlayer) override;
  void roundDecided(GameControl& gc, int winner) override;
};

}  // namespace pd
