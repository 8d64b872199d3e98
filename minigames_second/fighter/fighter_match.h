#pragma once
// The fighter's plug-in into the party match controller: the field, the roof
// camera that stays put, the lives and the side-view labels at scene start,
// its own tutorial panels, the referee and the computer's capsule at the
// start of play, the next bout after a lost life and the bonus closed when a
// round is lost.
#include "core/match/match_game.h"

namespace pd {

class FighterMatch final : public MatchGame {
 public:
  FighterMatch() : MatchGame(GameId::Fighter) {}
  void setUp(GameControl& gc, bool onePlayer) override;
  void start(GameControl& gc, bool onePlayer) override;
  void setUpTutorial(GameControl& gc, bool onePlayer) override;
  void roundDecided(GameControl& gc, int winner) override;
  void nextBout(GameControl& gc) override;
};

}  // namespace pd
