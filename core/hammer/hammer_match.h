#pragma once
// The hammer game's plug-in into the party match controller: its root,
// flags and triplet at scene start, stars without bars, and the avatars and
// the computer opponent at the start of play.
#include "core/match/match_game.h"

namespace pd {

class HammerMatch final : public MatchGame {
 public:
  HammerMatch() : MatchGame(GameId::Hammer) {}
  void setUp(GameControl& gc, bool onePlayer) override;
  void start(GameControl& gc, bool onePlayer) override;
};

}  // namespace pd
