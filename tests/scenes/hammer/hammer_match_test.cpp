// Whole hammer matches, headless with a fixed seed, played by the tools'
// scripted player from the first round to the end room.
#include <gtest/gtest.h>

#include <map>

#include "core/hammer/bonus_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "tests/support/match_play.h"

using namespace pd;
using pd::testing::MatchLog;
using pd::testing::MatchPlay;

namespace {

// Counts the coin pickups taken: a coin disappears only when taken, or with
// its scene.
struct CoinCounter {
  int taken = 0;
  std::map<uint64_t, std::pair<Ref<bonusControl>, int>> live;  // coin -> load it belongs to

  void operator()(Engine& e) {
    const int load = e.scenes().loadCount();
    for (auto it = live.begin(); it != live.end();) {
      if (!it->second.first) {
        taken += it->second.second == load;
        it = live.erase(it);
      } else {
        ++it;
      }
    }
    for (bonusControl* c : e.findObjectsOfType<bonusControl>())
      if (c->coin) live.try_emplace(c->instanceId(), Ref<bonusControl>(c), load);
  }
};

MatchLog play(bool againstComputer, int matches, uint64_t seed, int& coinsTaken) {
  auto coins = std::make_shared<CoinCounter>();
  MatchPlay p;
  p.againstComputer = againstComputer;
  p.matches = matches;
  p.seed = seed;
  p.eachFrame = [coins](Engine& e) { (*coins)(e); };
  MatchLog log = pd::testing::playMatches(p);
  coinsTaken = coins->taken;
  return log;
}

}  // namespace

TEST(HammerMatch, AgainstTheComputerMatchesEndInTheEndRoomAndPayOnlyThePersonsRounds) {
  log::setPrintLevel(log::Level::Warning);
  int coinsTaken = 0;
  MatchLog m = play(/*againstComputer=*/true, 2, 11, coinsTaken);
  ASSERT_TRUE(m.settledInEndRoom) << m.matchesEnded << " ended, " << m.freshStarts << " fresh, rounds " << m.roundsP1
                                  << "-" << m.roundsP2 << " now " << m.finalP1 << "-" << m.finalP2;
  EXPECT_EQ(m.matchesEnded, 2);
  EXPECT_EQ(m.freshStarts, 1) << "the rematch starts the second match at 0-0";
  EXPECT_TRUE((m.finalP1 == 3) != (m.finalP2 == 3)) << m.finalP1 << "-" << m.finalP2;
  // 10 per round player 1 won, nothing for the computer's, 10 per coin.
  EXPECT_EQ(m.money, 10 * m.roundsP1 + 10 * coinsTaken);
}

TEST(HammerMatch, TwoPlayersEndInTheEndRoomAndBothSidesArePaid) {
  log::setPrintLevel(log::Level::Warning);
  int coinsTaken = 0;
  MatchLog m = play(/*againstComputer=*/false, 1, 5, coinsTaken);
  ASSERT_TRUE(m.settledInEndRoom);
  EXPECT_EQ(m.matchesEnded, 1);
  EXPECT_TRUE((m.finalP1 == 3) != (m.finalP2 == 3)) << m.finalP1 << "-" << m.finalP2;
  EXPECT_EQ(m.roundsP1, m.finalP1);
  EXPECT_EQ(m.roundsP2, m.finalP2);
  EXPECT_EQ(m.money, 10 * (m.roundsP1 + m.roundsP2) + 10 * coinsTaken);
}

// Both sides run the same plan with their own random streams, so over many
// seeds neither may win nearly every match (a field or rig that hands one
// side the first strike does exactly that).
TEST(HammerMatch, TwoPlayersOnOnePlanWinAboutEqually) {
  log::setPrintLevel(log::Level::Warning);
  int wins[2] = {0, 0};
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    MatchPlay p;
    p.againstComputer = false;
    p.seed = seed;
    MatchLog m = pd::testing::playMatches(p);
    ASSERT_EQ(m.winners.size(), 1u) << "seed " << seed;
    ++wins[m.winners[0] - 1];
  }
  EXPECT_LE(wins[0], 15) << wins[0] << " to " << wins[1];
  EXPECT_LE(wins[1], 15) << wins[0] << " to " << wins[1];
}
