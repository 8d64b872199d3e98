#pragma once
// The bomber's plug-in into the party match controller: the field, the bomb
// clock panel and the roof bomb's mode at scene start, its own tutorial
// panels, and the clock, the tanks and the computer's tank at the start of
// play.
#include "core/match/match_game.h"

namespace pd {

class BomberMatch final : public MatchGame {
 public:
  BomberMatch() : MatchGame(GameId::Bomber) {}
  void setUp(GameControl& gc, bool onePlayer) override;
  void start(GameControl& gc, bool onePlayer) override;
  void setUpTutorial(GameControl& gc, bool onePlayer) override;
};

}  // namespace pd
