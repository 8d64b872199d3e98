#pragma once
// The slicer's plug-in into the party match controller: its root, flags and
// triplet, the fruit launcher and the computer opponent at the start of play,
// and the launcher's stop when a round is counted.
#include "core/match/match_game.h"

namespace pd {

class SlicerMatch final : public MatchGame {
 public:
  SlicerMatch() : MatchGame(GameId::Slicer) {}
  void setUp(GameControl& gc, bool onePlayer) override;
  void start(GameControl& gc, bool onePlayer) override;
  void roundCounted(GameControl& gc, int winner, bool matchWon) override;
};

}  // namespace pd
