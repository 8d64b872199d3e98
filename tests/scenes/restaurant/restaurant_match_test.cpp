// Whole restaurant matches, headless with fixed seeds, played by the tools'
// scripted waiter from the first round to the end room. A match stalls when
// nobody can fetch what the waiting customers want (a stick no hands reach,
// automats that fill whoever passes), so finishing is the check.
#include <gtest/gtest.h>

#include "platform/diag/log.h"
#include "tests/support/match_play.h"

using pd::testing::MatchLog;
using pd::testing::MatchPlay;

namespace {

MatchLog play(bool againstComputer, uint64_t seed) {
  pd::log::setPrintLevel(pd::log::Level::Warning);
  MatchPlay p;
  p.game = 12;
  p.againstComputer = againstComputer;
  p.seed = seed;
  p.maxSecondsPerMatch = 300;
  return pd::testing::playMatches(p);
}

void expectFinished(const MatchLog& m) {
  ASSERT_TRUE(m.settledInEndRoom) << m.matchesEnded << " ended, rounds " << m.roundsP1 << "-" << m.roundsP2;
  EXPECT_EQ(m.matchesEnded, 1);
  EXPECT_TRUE((m.finalP1 == 3) != (m.finalP2 == 3)) << m.finalP1 << "-" << m.finalP2;
  EXPECT_EQ(m.roundsP1, m.finalP1);
  EXPECT_EQ(m.roundsP2, m.finalP2);
}

}  // namespace

// 10 coins for each round the person wins, none for the computer's.
TEST(RestaurantMatch, AgainstTheComputerEndsInTheEndRoomPayingThePersonsRounds) {
  const MatchLog m = play(true, 5);
  expectFinished(m);
  EXPECT_EQ(m.money, 10 * m.roundsP1);
}

TEST(RestaurantMatch, TwoPlayersEndInTheEndRoomPayingBothSidesRounds) {
  const MatchLog m = play(false, 3);
  expectFinished(m);
  EXPECT_EQ(m.money, 10 * (m.roundsP1 + m.roundsP2));
}
