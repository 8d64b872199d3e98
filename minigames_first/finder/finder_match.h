#pragma once
// The finder's plug-in into the party match controller: the field and,
// against the computer, the finder controller's and bomb shapes' mode at
// scene start; the avatars and the computer opponent at the start of play.
#include "core/match/match_game.h"

namespace pd {

class FinderMatch final : public MatchGame {
 public:
  FinderMatch() : MatchGame(GameId::Finder) {}
  void setUp(GameControl& gc, bool onePlayer) override;
  void start(GameControl& gc, bool onePlayer) override;
};

}  // namespace pd
