#pragma once
// The game table: one row per game number with every fact the rest of the
// program asks about a game (its scene, rounds to win, on-screen controls,
// camera, end-room object, name, whether it is built yet). The stored game
// number is read by storedGame() and decoded only here; everything else asks
// the table.
#include <optional>
#include <span>
#include <string>

namespace pd {

class SettingsStore;

// A game number as the menus store it in "whatGame". 11 has no game; a
// stored number without a row still converts, and findGame() says so.
enum class GameId : int {
  Hammer = 1,
  Slicer = 2,
  Hunter = 3,
  Soccer = 4,
  Catcher = 5,
  Bomber = 6,
  Shooter = 7,
  Finder = 8,
  Boxing = 9,
  Drop = 10,
  Restaurant = 12,
  Runner = 13,
  Fighter = 14,
  Sniper = 15,
};

constexpr int number(GameId id) { return static_cast<int>(id); }

// Which of the party scene's control sets a game uses: the two joysticks, or
// one of the five button sets.
enum class ControlSet { Joysticks, Bomber, Shooter, Runner, Fighter, Sniper };

// How the camera frames a game.
enum class CameraFollow {
  Players,      // the main rig follows the two players
  RoofPlayers,  // the roof rig follows them
  RoofFixed,    // the roof rig stays where the scene put it
  SniperFixed,  // the sniper rig stays where the scene put it
  OwnScene,     // the game's own scene brings its camera
};

// The rigs that stay where the scene put them frame their game themselves:
// no follow, no set-up, no round-end swing.
constexpr bool rigStaysPut(CameraFollow c) { return c == CameraFollow::RoofFixed || c == CameraFollow::SniperFixed; }

inline constexpr int kPartyRoundsToWin = 3;

struct GameRow {
  GameId id;
  const char* name;     // for people: usage text, logs
  const char* scene;    // the scene the menu loads for it
  int buildIndex;       // that scene's build index
  GameId setUpAs;       // what a party scene sets up for this number
  int roundsToWin;      // the first side to win this many rounds wins the match
  ControlSet controls;  // in a party scene
  CameraFollow camera;
  int endRoomEntry;     // index of its object in the end room's `winnerObjects`
  bool exists;          // built and playable; the others run with stand-ins
};

// Every row, in game-number order.
std::span<const GameRow> gameTable();
// The row of a game number, or none when no game has that number.
const GameRow* findGame(GameId id);
const GameRow* findGame(int number);

// The stored game number ("whatGame", default 1: a first run plays the
// hammer). Numbers without a game are passed on unchanged: the party scene
// then sets up nothing and says so.
GameId storedGame(const SettingsStore& store);
// What a party scene sets up for a stored number: its row's `setUpAs`, or
// the number itself when no game has it.
GameId playedAs(GameId stored);

// Facts derived from a row, with the answer for numbers without a game.
bool playsInPartyScene(const GameRow& row);
bool playsInSecondPartyScene(GameId id);  // "2_GameScene-2": restaurant to sniper
ControlSet controlsOf(GameId id);         // the joysticks when unknown
CameraFollow cameraOf(GameId id);         // the main rig when unknown
int roundsToWin(GameId id);               // a party match's 3 when unknown
std::optional<int> endRoomEntryOf(GameId id);

// "hammer (1)", or "game 11" for a number without a game.
std::string describe(GameId id);

}  // namespace pd
