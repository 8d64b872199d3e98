// Whole boxing matches, headless with fixed seeds, played by the tools'
// scripted boxers through their hold buttons from the first round to the
// end room.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "tests/support/match_play.h"

using namespace pd;
using pd::testing::MatchLog;
using pd::testing::MatchPlay;

namespace {

struct Layout {
  const char* name;
  std::optional<std::string> stored;  // "JoystickLeftRightSC"; unwritten plays mirrored
};

MatchPlay twoPlayers(const Layout& layout, uint64_t seed, int matches = 1) {
  MatchPlay p;
  p.game = 9;
  p.againstComputer = false;
  p.seed = seed;
  p.matches = matches;
  p.prepare = [layout](Engine& e) {
    if (layout.stored) e.store().setString(keys::JoystickLeftRightSC, *layout.stored);
  };
  return p;
}

class BoxingForTwo : public ::testing::TestWithParam<Layout> {};

// Every round pays 10: player 1's through its round check, player 2's
// through its winner pose.
TEST_P(BoxingForTwo, MatchesEndInTheEndRoomAtTwoRoundsAndPayEveryRound) {
  log::setPrintLevel(log::Level::Warning);
  MatchLog m = pd::testing::playMatches(twoPlayers(GetParam(), 4, 2));
  ASSERT_TRUE(m.settledInEndRoom) << m.matchesEnded << " ended, rounds " << m.roundsP1 << "-" << m.roundsP2;
  EXPECT_EQ(m.matchesEnded, 2);
  EXPECT_EQ(m.freshStarts, 1) << "the rematch starts the second match at 0-0";
  EXPECT_TRUE((m.finalP1 == 2) != (m.finalP2 == 2)) << m.finalP1 << "-" << m.finalP2;
  EXPECT_EQ(m.winners.back(), m.finalP1 == 2 ? 1 : 2);
  EXPECT_GE(m.roundsP1 + m.roundsP2, 4);
  EXPECT_LE(m.roundsP1 + m.roundsP2, 6);
  EXPECT_EQ(m.money, 10 * (m.roundsP1 + m.roundsP2));
  EXPECT_LE(m.gameSeconds, 2 * 900);
}

INSTANTIATE_TEST_SUITE_P(Layouts, BoxingForTwo,
                         ::testing::Values(Layout{"Mirrored", std::nullopt}, Layout{"Normal", "False"}),
                         [](const ::testing::TestParamInfo<Layout>& i) { return i.param.name; });

// Both sides run the same plan on their own random streams, so over many
// seeds neither may win nearly every match (a ring, a rig or a layout that
// hands one side the first blow does exactly that).
TEST(BoxingForTwoOverSeeds, NeitherSideWinsNearlyEveryMatch) {
  log::setPrintLevel(log::Level::Warning);
  int wins[2] = {0, 0};
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    MatchLog m = pd::testing::playMatches(twoPlayers(Layout{"Mirrored", std::nullopt}, seed));
    ASSERT_EQ(m.winners.size(), 1u) << "seed " << seed;
    EXPECT_LE(m.gameSeconds, 900) << "seed " << seed;
    ++wins[m.winners[0] - 1];
  }
  EXPECT_LE(wins[0], 15) << wins[0] << " to " << wins[1];
  EXPECT_LE(wins[1], 15) << wins[0] << " to " << wins[1];
}

// The computer boxer stands idle until it has a brain; the match still runs
// its course and pays only the person's rounds.
TEST(BoxingAgainstTheComputer, TheMatchEndsInTheEndRoomAndPaysThePersonsRounds) {
  log::setPrintLevel(log::Level::Warning);
  MatchPlay p;
  p.game = 9;
  p.seed = 6;
  MatchLog m = pd::testing::playMatches(p);
  ASSERT_TRUE(m.settledInEndRoom);
  ASSERT_EQ(m.winners.size(), 1u);
  EXPECT_EQ(m.finalP1 == 2 ? 1 : 2, m.winners[0]);
  EXPECT_EQ(m.money, 10 * m.roundsP1);
}

}  // namespace
