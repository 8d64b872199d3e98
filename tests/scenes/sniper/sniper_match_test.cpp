// Whole sniper matches, headless with fixed seeds, played by the tools'
// scripted player from the first round to the end room.
#include <gtest/gtest.h>

#include "platform/diag/log.h"
#include "tests/support/match_play.h"

using pd::testing::MatchLog;
using pd::testing::MatchPlay;

namespace {

MatchLog play(bool againstComputer, int matches, uint64_t seed) {
  pd::log::setPrintLevel(pd::log::Level::Warning);
  MatchPlay p;
  p.game = 15;
  p.againstComputer = againstComputer;
  p.matches = matches;
  p.seed = seed;
  return pd::testing::playMatches(p);
}

}  // namespace

TEST(SniperMatch, AgainstTheComputerMatchesEndInTheEndRoomAndPayOnlyThePersonsRounds) {
  MatchLog m = play(/*againstComputer=*/true, 2, 4);
  ASSERT_TRUE(m.settledInEndRoom) << m.matchesEnded << " ended, rounds " << m.roundsP1 << "-" << m.roundsP2;
  EXPECT_EQ(m.matchesEnded, 2);
  EXPECT_EQ(m.freshStarts, 1) << "the rematch starts the second match at 0-0";
  EXPECT_TRUE((m.finalP1 == 3) != (m.finalP2 == 3)) << m.finalP1 << "-" << m.finalP2;
  EXPECT_LT(m.gameSeconds, 2 * 900);
  // 10 per round player 1 won, nothing for the computer's.
  EXPECT_EQ(m.money, 10 * m.roundsP1);
}

TEST(SniperMatch, TwoPlayersEndInTheEndRoomAndBothSidesArePaid) {
  MatchLog m = play(/*againstComputer=*/false, 1, 5);
  ASSERT_TRUE(m.settledInEndRoom);
  EXPECT_EQ(m.matchesEnded, 1);
  EXPECT_TRUE((m.finalP1 == 3) != (m.finalP2 == 3)) << m.finalP1 << "-" << m.finalP2;
  EXPECT_EQ(m.roundsP1, m.finalP1);
  EXPECT_EQ(m.roundsP2, m.finalP2);
  EXPECT_LT(m.gameSeconds, 900);
  EXPECT_EQ(m.money, 10 * (m.roundsP1 + m.roundsP2));
}
