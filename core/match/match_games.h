#pragma once
// The engine's registry of the mini-games that plug into the party match
// controller. The registrations are made once, explicitly, by the program
// that builds the scenes (registerPartyGames in scenes/party/); it lives as
// long as the engine, across scene loads.
#include <memory>
#include <vector>

#include "core/match/match_game.h"
#include "platform/core/module.h"

namespace pd {

class Engine;

class MatchGames : public EngineModule {
 public:
  explicit MatchGames(Engine&) {}

  // Adds `game`; a second game for the same number is refused with a log
  // line, the first stays.
  void add(std::unique_ptr<MatchGame> game);
  // The game registered for `id`, or none.
  MatchGame* find(GameId id) const;
  int size() const { return static_cast<int>(games_.size()); }

 private:
  std::vector<std::unique_ptr<MatchGame>> games_;
};

}  // namespace pd
