// Whole finder matches, headless with fixed seeds, played by the tools'
// scripted player from the first round to the end room.
#include <gtest/gtest.h>

#include "platform/diag/log.h"
#include "tests/support/match_play.h"

using pd::testing::MatchLog;
using pd::testing::MatchPlay;

namespace {

MatchLog play(bool againstComputer, uint64_t seed) {
  pd::log::setPrintLevel(pd::log::Level::Warning);
  MatchPlay p;
  p.game = 8;
  p.againstComputer = againstComputer;
  p.seed = seed;
  return pd::testing::playMatches(p);
}

// 10 coins for every round a person wins, nothing for the computer's.
TEST(FinderMatch, AgainstTheComputerTheMatchEndsInTheEndRoomAndPaysOnlyThePersonsRounds) {
  for (uint64_t seed : {3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    MatchLog m = play(true, seed);
    ASSERT_TRUE(m.settledInEndRoom) << m.matchesEnded << " ended, rounds " << m.roundsP1 << "-" << m.roundsP2;
    EXPECT_EQ(m.matchesEnded, 1);
    EXPECT_TRUE((m.finalP1 == 3) != (m.finalP2 == 3)) << m.finalP1 << "-" << m.finalP2;
    EXPECT_EQ(m.money, 10 * m.roundsP1);
    EXPECT_LT(m.gameSeconds, 900);
  }
}

TEST(FinderMatch, TwoPlayersEndInTheEndRoomAndBothSidesArePaid) {
  MatchLog m = play(false, 2);
  ASSERT_TRUE(m.settledInEndRoom) << m.matchesEnded << " ended, rounds " << m.roundsP1 << "-" << m.roundsP2;
  EXPECT_EQ(m.matchesEnded, 1);
  EXPECT_TRUE((m.finalP1 == 3) != (m.finalP2 == 3)) << m.finalP1 << "-" << m.finalP2;
  EXPECT_EQ(m.roundsP1, m.finalP1);
  EXPECT_EQ(m.roundsP2, m.finalP2);
  EXPECT_EQ(m.money, 10 * (m.roundsP1 + m.roundsP2));
  EXPECT_LT(m.gameSeconds, 900);
}

}  // namespace
