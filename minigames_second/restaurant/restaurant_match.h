#pragma once
// The restaurant's plug-in into the party match controller: the floor and,
// against the computer, the serving areas it takes at scene start; the floor,
// the avatars and the computer opponent at the start of play.
#include "core/match/match_game.h"

namespace pd {

class RestaurantMatch final : public MatchGame {
 public:
  RestaurantMatch() : MatchGame(GameId::Restaurant) {}
  void setUp(GameControl& gc, bool onePlayer) override;
  void start(GameControl& gc, bool onePlayer) override;
};

}  // namespace pd
