#pragma once
// Which on-screen controls a party scene shows, by the game's control set
// (from the game table) and the mode. Controls a set does not name keep their
// scene state.
#include <array>
#include <utility>
#include <vector>

#include "core/match/game_table.h"

namespace pd {

enum class GameControlItem {
  JoystickPlayer1,
  JoystickPlayer2,
  BomberP1, BomberP2, BomberP1Reverse, BomberP2Reverse,
  ShooterP1, ShooterP2, ShooterP1Reverse, ShooterP2Reverse,
  FighterP1, FighterP2, FighterP1Reverse, FighterP2Reverse,
  SniperP1, SniperP2, SniperP1Reverse, SniperP2Reverse,
  RunnerP1, RunnerP2, RunnerP1Reverse, RunnerP2Reverse,
  Count
};

// (control, shown) for each control the game and mode decide.
using ControlLayout = std::vector<std::pair<GameControlItem, bool>>;
ControlLayout controlLayout(ControlSet controls, bool onePlayer);

}  // namespace pd
