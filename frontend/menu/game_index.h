#pragma once
// The game-select index: the place 0 to 13 of a game's button in the
// game-select lists, and the game number each place stores. Number 11 has no
// game, so the places skip it.
#include <optional>

namespace pd {

inline constexpr int kGameSelectCount = 14;

// 0..9 store 1..10, 10..13 store 12..15; a place outside the lists stores
// its index + 1.
int gameOfIndex(int index);
// The place whose button stores `number`; none for 11 and for numbers no
// button stores.
std::optional<int> indexOfGame(int number);

}  // namespace pd
