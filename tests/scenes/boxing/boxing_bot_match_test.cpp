// Whole boxing matches against the computer boxer at each of its levels,
// headless with fixed seeds, player 1 played by the tools' scripted boxer.
#include <gtest/gtest.h>

#include "boxing/bot_profile.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "tests/support/match_play.h"

using namespace pd;
using pd::testing::MatchLog;
using pd::testing::MatchPlay;

namespace {

struct Level {
  int whatint;
  uint64_t seed;
};

class BoxingAgainstLevel : public ::testing::TestWithParam<Level> {};

// Only player 1's rounds pay: the computer's wins pay nothing, its winner
// poses included.
TEST_P(BoxingAgainstLevel, TheMatchEndsInTheEndRoomAndPaysOnlyThePersonsRounds) {
  log::setPrintLevel(log::Level::Warning);
  MatchPlay p;
  p.game = 9;
  p.seed = GetParam().seed;
  // The level as the scene would give it, set on every load before the
  // fight starts.
  const int level = GetParam().whatint;
  p.eachFrame = [level](Engine& e) {
    BotProfileBoxing* profile = e.findObjectOfType<BotProfileBoxing>();
    if (!profile || profile->whatint == level) return;
    profile->whatint = level;
    profile->setNewProfile();
  };
  MatchLog m = pd::testing::playMatches(p);
  ASSERT_TRUE(m.settledInEndRoom) << "rounds " << m.roundsP1 << "-" << m.roundsP2;
  ASSERT_EQ(m.winners.size(), 1u);
  EXPECT_EQ(m.winners[0], m.finalP1 == 2 ? 1 : 2);
  EXPECT_TRUE((m.finalP1 == 2) != (m.finalP2 == 2)) << m.finalP1 << "-" << m.finalP2;
  EXPECT_EQ(m.money, 10 * m.roundsP1);
  EXPECT_LE(m.gameSeconds, 900);
}

INSTANTIATE_TEST_SUITE_P(Levels, BoxingAgainstLevel,
                         ::testing::Values(Level{1, 1}, Level{2, 1}, Level{3, 5}),
                         [](const ::testing::TestParamInfo<Level>& i) {
                           return "Level" + std::to_string(i.param.whatint);
                         });

}  // namespace
