#pragma once
// The hunter's plug-in into the party match controller: the count-down bars
// and the field at scene start, the avatars and the computer opponent at the
// start of play, and the loser's crossbow and the pinata spawner stopped when
// a bar runs empty.
#include "core/match/match_game.h"

namespace pd {

class HunterMatch final : public MatchGame {
 public:
  HunterMatch() : MatchGame(GameId::Hunter) {}
  void setUp(GameControl& gc, bool onePlayer) override;
  void start(GameControl& gc, bool onePlayer) override;
  void roundDecided(GameControl& gc, int winner) override;
};

}  // namespace pd
