#pragma once
// Plugs every mini-game of the two party scenes into the match controller:
// one registration per game with the engine's MatchGames. registerScenes
// calls it, so every program and test that builds the scenes has the games.
namespace pd {

class Engine;

void registerPartyGames(Engine& engine);

}  // namespace pd
