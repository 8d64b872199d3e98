// Whole car soccer and car drop matches, headless with fixed seeds, played
// by the scripted drivers (and the computer's car) to the end room.
#include <gtest/gtest.h>

#include <string>

#include "platform/diag/log.h"
#include "tests/support/match_play.h"

namespace pd {
namespace {

struct CarMatch {
  const char* name;
  int game;
  bool againstComputer;
  uint64_t seed;
  int coinsPerPersonsRound;  // a goal a person scores pays; a drop pays nothing
};

class CarMatches : public ::testing::TestWithParam<CarMatch> {};

TEST_P(CarMatches, EndInTheEndRoomWithOneWinnerAndTheRightPay) {
  log::setPrintLevel(log::Level::Warning);
  const CarMatch c = GetParam();
  testing::MatchPlay p;
  p.game = c.game;
  p.againstComputer = c.againstComputer;
  p.matches = 1;
  p.seed = c.seed;
  const testing::MatchLog m = testing::playMatches(p);
  ASSERT_TRUE(m.settledInEndRoom) << m.matchesEnded << " ended, rounds " << m.roundsP1 << "-" << m.roundsP2;
  EXPECT_EQ(m.matchesEnded, 1);
  EXPECT_TRUE((m.finalP1 == 3) != (m.finalP2 == 3)) << m.finalP1 << "-" << m.finalP2;
  const int paidRounds = c.againstComputer ? m.roundsP1 : m.roundsP1 + m.roundsP2;
  EXPECT_EQ(m.money, c.coinsPerPersonsRound * paidRounds);
}

INSTANTIATE_TEST_SUITE_P(BothGamesBothModes, CarMatches,
                         ::testing::Values(CarMatch{"SoccerAgainstTheComputer", 4, true, 10, 10},
                                           CarMatch{"SoccerTwoPlayers", 4, false, 8, 10},
                                           CarMatch{"DropAgainstTheComputer", 10, true, 10, 0},
                                           CarMatch{"DropTwoPlayers", 10, false, 10, 0}),
                         [](const ::testing::TestParamInfo<CarMatch>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace pd
