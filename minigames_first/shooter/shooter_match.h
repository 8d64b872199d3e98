#pragma once
// The roof shooter's plug-in into the party match controller: the field, the
// roof camera and the side-view labels at scene start, its own tutorial
// panels, and the avatars and the computer opponent at the start of play.
#include "core/match/match_game.h"

namespace pd {

class ShooterMatch final : public MatchGame {
 public:
  ShooterMatch() : MatchGame(GameId::Shooter) {}
  void setUp(GameControl& gc, bool onePlayer) override;
  void start(GameControl& gc, bool onePlayer) override;
  void setUpTutorial(GameControl& gc, bool onePlayer) override;
};

}  // namespace pd
