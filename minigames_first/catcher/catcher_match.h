#pragma once
// The catcher's plug-in into the party match controller: its root, flags and
// triplet at scene start, the avatars and the computer opponent at the start
// of play.
#include "core/match/match_game.h"

namespace pd {

class CatcherMatch final : public MatchGame {
 public:
  CatcherMatch() : MatchGame(GameId::Catcher) {}
  void setUp(GameControl& gc, bool onePlayer) override;
  void start(GameControl& gc, bool onePlayer) override;
};

}  // namespace pd
