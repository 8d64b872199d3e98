// Whole runner matches, headless with fixed seeds, played by the tools'
// scripted runner from the first round to the end room.
#include <gtest/gtest.h>

#include "platform/diag/log.h"
#include "tests/support/match_play.h"

using pd::testing::MatchLog;
using pd::testing::MatchPlay;

namespace {

MatchLog play(bool againstComputer, uint64_t seed) {
  pd::log::setPrintLevel(pd::log::Level::Warning);
  MatchPlay p;
  p.game = 13;
  p.againstComputer = againstComputer;
  p.seed = seed;
  return pd::testing::playMatches(p);
}

void expectFinished(const MatchLog& m) {
  ASSERT_TRUE(m.settledInEndRoom) << m.matchesEnded << " ended, rounds " << m.roundsP1 << "-" << m.roundsP2;
  EXPECT_EQ(m.matchesEnded, 1);
  EXPECT_TRUE((m.finalP1 == 3) != (m.finalP2 == 3)) << m.finalP1 << "-" << m.finalP2;
  EXPECT_EQ(m.roundsP1, m.finalP1);
  EXPECT_EQ(m.roundsP2, m.finalP2);
  EXPECT_LT(m.gameSeconds, 900);
}

}  // namespace

// 10 coins for each round the person wins, none for the computer's.
TEST(RunnerMatch, AgainstTheComputerEndsInTheEndRoomPayingThePersonsRounds) {
  for (uint64_t seed : {3, 8}) {
    SCOPED_TRACE(seed);
    const MatchLog m = play(true, seed);
    expectFinished(m);
    EXPECT_EQ(m.money, 10 * m.roundsP1);
  }
}

TEST(RunnerMatch, TwoPlayersEndInTheEndRoomPayingBothSidesRounds) {
  const MatchLog m = play(false, 5);
  expectFinished(m);
  EXPECT_EQ(m.money, 10 * (m.roundsP1 + m.roundsP2));
}
