#pragma once
// The sniper's plug-in into the party match controller: the field, the sniper
// camera that stays put, the side-view labels and, against the computer, its
// gun and target at scene start; its own tutorial panels; the guns and the
// computer opponent at the start of play; the winner's and loser's guns when
// a bar fills.
#include "core/match/match_game.h"

namespace pd {

class SniperMatch final : public MatchGame {
 public:
  SniperMatch() : MatchGame(GameId::Sniper) {}
  void setUp(GameControl& gc, bool onePlayer) override;
  void start(GameControl& gc, bool onePlayer) override;
  void setUpTutorial(GameControl& gc, bool onePlayer) override;
  void roundDecided(GameControl& gc, int winner) override;
};

}  // namespace pd
