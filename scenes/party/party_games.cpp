/*
 * Creates one match object for each mini-game of both scenes and moves it into the engine's
 * MatchGames module, which owns it from then on. Nothing of a scene is touched here, so the set is
 * the same whichever scene is loaded.
 */
#include "scenes/party/party_games.h"

#include <memory>

#include "core/hammer/hammer_match.h"
#include "core/match/match_games.h"
#include "minigames_first/bomber/bomber_match.h"
#include "minigames_first/cars/drop_match.h"
#include "minigames_first/cars/soccer_match.h"
#include "minigames_first/catcher/catcher_match.h"
#include "minigames_first/finder/finder_match.h"
#include "minigames_first/hunter/hunter_match.h"
#include "minigames_first/shooter/shooter_match.h"
#include "minigames_first/slicer/slicer_match.h"
#include "minigames_second/fighter/fighter_match.h"
#include "minigames_second/restaurant/restaurant_match.h"
#include "minigames_second/runner/runner_match.h"
#include "minigames_second/sniper/sniper_match.h"
#include "platform/core/engine.h"

namespace pd {

// Meant to run once per engine: each call creates a fresh set of matches and adds all of them
// again. A new mini-game needs its own line here.
void registerPartyGames(Engine& engine) {
  MatchGames& games = engine.module<MatchGames>();
  games.add(std::make_unique<HammerMatch>());
  games.add(std::make_unique<SlicerMatch>());
  games.add(std::make_unique<HunterMatch>());
  games.add(std::make_unique<SoccerMatch>());
  games.add(std::make_unique<CatcherMatch>());
  games.add(std::make_unique<BomberMatch>());
  games.add(std::make_unique<ShooterMatch>());
  games.add(std::make_unique<FinderMatch>());
  games.add(std::make_unique<DropMatch>());
  games.add(std::make_unique<RestaurantMatch>());
  games.add(std::make_unique<RunnerMatch>());
  games.add(std::make_unique<FighterMatch>());
  games.add(std::make_unique<SniperMatch>());
}

}  // namespace pd
