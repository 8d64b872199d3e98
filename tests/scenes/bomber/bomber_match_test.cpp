// Whole tank bomber matches, headless with fixed seeds, played by the
// tools' scripted players from the first round to the end room.
#include <gtest/gtest.h>

#include "platform/diag/log.h"
#include "tests/support/match_play.h"

using pd::testing::MatchLog;
using pd::testing::MatchPlay;

namespace {

MatchLog play(bool againstComputer, uint64_t seed) {
  MatchPlay p;
  p.game = 6;
  p.againstComputer = againstComputer;
  p.seed = seed;
  return pd::testing::playMatches(p);
}

// A round a person wins pays 10; the computer's pay nothing.
TEST(BomberMatch, AgainstTheComputerAMatchEndsInTheEndRoomAndPaysThePersonsRounds) {
  pd::log::setPrintLevel(pd::log::Level::Warning);
  MatchLog m = play(true, 4);
  ASSERT_TRUE(m.settledInEndRoom) << m.matchesEnded << " ended, rounds " << m.finalP1 << "-" << m.finalP2;
  EXPECT_EQ(m.matchesEnded, 1);
  EXPECT_TRUE((m.finalP1 == 3) != (m.finalP2 == 3)) << m.finalP1 << "-" << m.finalP2;
  EXPECT_EQ(m.money, 10 * m.roundsP1);
  EXPECT_LE(m.gameSeconds, 900);
}

TEST(BomberMatch, TwoPlayersEndInTheEndRoomAndBothSidesArePaid) {
  pd::log::setPrintLevel(pd::log::Level::Warning);
  MatchLog m = play(false, 3);
  ASSERT_TRUE(m.settledInEndRoom);
  EXPECT_EQ(m.matchesEnded, 1);
  EXPECT_TRUE((m.finalP1 == 3) != (m.finalP2 == 3)) << m.finalP1 << "-" << m.finalP2;
  EXPECT_EQ(m.money, 10 * (m.roundsP1 + m.roundsP2));
  EXPECT_LE(m.gameSeconds, 900);
}

}  // namespace
