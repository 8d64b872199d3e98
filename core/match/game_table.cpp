/*
 * Keeps one constant row per mini-game and answers questions about a game from it: its scene,
 * controls, camera, rounds to win and end room entry. The id usually starts in storedGame, which
 * turns the stored number into a GameId without checking it, and the other lookups then search the
 * rows through findGame. An id without a row is therefore an expected case, and each lookup has an
 * answer for it, such as joysticks, the players' camera or an empty optional. The rows are never
 * changed, so pointers and spans to them stay valid while the program runs.
 */
#include "core/match/game_table.h"

#include <array>

#include "core/keys/store_keys.h"
#include "core/match/scene_names.h"
#include "platform/store/settings_store.h"

namespace pd {

namespace {

using C = ControlSet;
using F = CameraFollow;
using G = GameId;
namespace sn = scene_names;

// Used by the boxing row alone; the other rows share kPartyRoundsToWin.
constexpr int kBoxingRoundsToWin = 2;

// The end room's objects: entry number − 1 for the first scene's games (and
// boxing's 8), the number itself for the second scene's.
constexpr std::array<GameRow, 14> kGames = {{
    {G::Hammer, "hammer", sn::Game, sn::GameIndex, G::Hammer, kPartyRoundsToWin, C::Joysticks, F::Players, 0, true},
    {G::Slicer, "slicer", sn::Game, sn::GameIndex, G::Slicer, kPartyRoundsToWin, C::Joysticks, F::Players, 1, true},
    {G::Hunter, "hunter", sn::Game, sn::GameIndex, G::Hunter, kPartyRoundsToWin, C::Joysticks, F::Players, 2, true},
    {G::Soccer, "car soccer", sn::Game, sn::GameIndex, G::Soccer, kPartyRoundsToWin, C::Joysticks, F::Players, 3,
     true},
    {G::Catcher, "catcher", sn::Game, sn::GameIndex, G::Catcher, kPartyRoundsToWin, C::Joysticks, F::Players, 4,
     true},
    {G::Bomber, "bomber", sn::Game, sn::GameIndex, G::Bomber, kPartyRoundsToWin, C::Bomber, F::Players, 5, true},
    {G::Shooter, "shooter", sn::Game, sn::GameIndex, G::Shooter, kPartyRoundsToWin, C::Shooter, F::RoofPlayers, 6,
     true},
    {G::Finder, "finder", sn::Game, sn::GameIndex, G::Finder, kPartyRoundsToWin, C::Joysticks, F::Players, 7, true},
    // A party scene sets up a stored 9 as the car drop.
    {G::Boxing, "boxing", sn::Boxing, sn::BoxingIndex, G::Drop, kBoxingRoundsToWin, C::Joysticks, F::OwnScene, 8,
     true},
    {G::Drop, "car drop", sn::Game, sn::GameIndex, G::Drop, kPartyRoundsToWin, C::Joysticks, F::Players, 9, true},
    {G::Restaurant, "restaurant", sn::Game2, sn::Game2Index, G::Restaurant, kPartyRoundsToWin, C::Joysticks,
     F::Players, 12, true},
    {G::Runner, "runner", sn::Game2, sn::Game2Index, G::Runner, kPartyRoundsToWin, C::Runner, F::Players, 13, true},
    {G::Fighter, "fighter", sn::Game2, sn::Game2Index, G::Fighter, kPartyRoundsToWin, C::Fighter, F::RoofFixed, 14,
     true},
    {G::Sniper, "sniper", sn::Game2, sn::Game2Index, G::Sniper, kPartyRoundsToWin, C::Sniper, F::SniperFixed, 15,
     true},
}};

}  // namespace

std::span<const GameRow> gameTable() { return kGames; }

// Null means that no row has this id, so a caller must test the result before reading it.
const GameRow* findGame(GameId id) {
  for (const GameRow& row : kGames)
    if (row.id == id) return &row;
  return nullptr;
}

const GameRow* findGame(int n) { return findGame(static_cast<GameId>(n)); }

// A store without the key gives the hammer. A number that is present but belongs to no game is
// passed on as it is.
GameId storedGame(const SettingsStore& store) {
  return static_cast<GameId>(store.getInt(keys::whatGame, number(GameId::Hammer)));
}

// Boxing is the one row that maps to another game, the car drop. An unknown id comes back
// unchanged.
GameId playedAs(GameId stored) {
  const GameRow* row = findGame(stored);
  return row ? row->setUpAs : stored;
}

// Compares build indices, which leaves boxing out because it has a scene of its own.
bool playsInPartyScene(const GameRow& row) {
  return row.buildIndex == sn::GameIndex || row.buildIndex == sn::Game2Index;
}

bool playsInSecondPartyScene(GameId id) {
  const GameRow* row = findGame(id);
  return row && row->buildIndex == sn::Game2Index;
}

ControlSet controlsOf(GameId id) {
  const GameRow* row = findGame(id);
  return row ? row->controls : ControlSet::Joysticks;
}

CameraFollow cameraOf(GameId id) {
  const GameRow* row = findGame(id);
  return row ? row->camera : CameraFollow::Players;
}

// The answer depends on which id is asked for: Boxing gives 2, while Drop, which a party scene
// plays for the same stored number, gives the party count.
int roundsToWin(GameId id) {
  const GameRow* row = findGame(id);
  return row ? row->roundsToWin : kPartyRoundsToWin;
}

// Returns an empty optional for an unknown game because 0 cannot serve as a "none" value: it is
// the hammer's entry.
std::optional<int> endRoomEntryOf(GameId id) {
  const GameRow* row = findGame(id);
  if (!row) return std::nullopt;
  return row->endRoomEntry;
}

// Gives text such as "boxing (9)" for a known game and "game 42" for a number without a row, so
// log lines still show what was stored.
std::string describe(GameId id) {
  const GameRow* row = findGame(id);
  if (!row) return "game " + std::to_string(number(id));
  return std::string(row->name) + " (" + std::to_string(number(id)) + ")";
}

}  // namespace pd
