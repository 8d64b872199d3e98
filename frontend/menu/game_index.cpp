#include "frontend/menu/game_index.h"

namespace pd {

namespace {
constexpr int kFirstAfterGap = 10;  // the place of game 12: 11 is skipped
}

int gameOfIndex(int index) { return index >= kFirstAfterGap && index < kGameSelectCount ? index + 2 : index + 1; }

std::optional<int> indexOfGame(int number) {
  for (int i = 0; i < kGameSelectCount; ++i)
    if (gameOfIndex(i) == number) return i;
  return std::nullopt;
}

}  // namespace pd
