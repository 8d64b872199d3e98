// The game-select places and the game numbers they store.
#include <gtest/gtest.h>

#include "core/match/game_table.h"
#include "frontend/menu/game_index.h"

namespace pd {
namespace {

// Checks that gameOfIndex and indexOfGame undo each other at every place: place 9 stores game 10
// and place 10 stores 12. Numbers that no place stores, such as 11 and 0, give no index.
TEST(GameIndex, PlacesStoreTheGamesInTableOrderAndSkipEleven) {
  const int expected[kGameSelectCount] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15};
  for (int i = 0; i < kGameSelectCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(gameOfIndex(i), expected[i]);
    EXPECT_NE(findGame(gameOfIndex(i)), nullptr) << "every place stores a game of the table";
    EXPECT_EQ(indexOfGame(expected[i]), i);
  }
  EXPECT_EQ(gameOfIndex(14), 15) << "a place outside the lists stores its index + 1";
  EXPECT_EQ(indexOfGame(11), std::nullopt);
  EXPECT_EQ(indexOfGame(0), std::nullopt);
}

}  // namespace
}  // namespace pd
