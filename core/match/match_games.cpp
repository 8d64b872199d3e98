/*
 * Owns the registered games and finds them by scanning their ids in order of registration. A null
 * game is ignored.
 */
#include "core/match/match_games.h"

#include "platform/diag/log.h"

namespace pd {

void MatchGames::add(std::unique_ptr<MatchGame> game) {
  if (!game) return;
  // A refused game is destroyed with the parameter on return.
  if (find(game->id())) {
    log::warning("match", describe(game->id()) + " is registered twice; the first registration stays");
    return;
  }
  games_.push_back(std::move(game));
}

MatchGame* MatchGames::find(GameId id) const {
  for (const auto& g : games_)
    if (g->id() == id) return g.get();
  return nullptr;
}

}  // namespace pd
