// Whole hammer matches, headless with a fixed seed, played by the tools'
// scripted player from the first round to the end room.
#include <gtest/gtest.h>

#include <map>

#include "core/hammer/bonus_control.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "core/match/match_events.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "tools/autoplay/autoplay_driver.h"

using namespace pd;

namespace {

struct MatchLog {
  int roundsP1 = 0, roundsP2 = 0;  // won over all matches
  int matchesEnded = 0;
  int coinsTaken = 0;
  int freshStarts = 0;  // matches begun at 0-0 after an end room
  bool settledInEndRoom = false;
  int money = 0;            // the wallet at the end
  int finalP1 = 0, finalP2 = 0;
};

// Plays until `matches` have ended and the last end room has settled.
MatchLog play(bool againstComputer, int matches, uint64_t seed) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  e.random().seed(seed);
  registerScenes(e);
  AutoplayOptions options;
  options.againstComputer = againstComputer;
  options.matches = matches;
  options.seed = seed;
  AutoplayDriver driver(e, options);
  MatchLog log;
  if (!driver.begin()) return log;
  SettingsStore& store = e.store();
  bool afterEnd = false;
  // The match announces its rounds; the first one after an end room that
  // counts 1 in all began at 0-0.
  MatchEvents::Subscription listening = e.module<MatchEvents>().subscribe({
      [&](const RoundCounted& r) {
        log.roundsP1 += r.winner == 1;
        log.roundsP2 += r.winner == 2;
        if (afterEnd && r.p1Rounds + r.p2Rounds == 1) ++log.freshStarts;
        afterEnd = false;
      },
      [&](const MatchEnded&) {
        ++log.matchesEnded;
        afterEnd = true;
      },
  });
  std::map<uint64_t, std::pair<Ref<bonusControl>, int>> coins;  // live coin -> load it belongs to
  for (int frame = 0; frame < 60 * 60 * 4 * matches; ++frame) {
    runner.frames(1);
    // A coin pickup disappears only when taken, or with its scene.
    const int load = e.scenes().loadCount();
    for (auto it = coins.begin(); it != coins.end();) {
      if (!it->second.first) {
        log.coinsTaken += it->second.second == load;
        it = coins.erase(it);
      } else {
        ++it;
      }
    }
    for (bonusControl* c : e.findObjectsOfType<bonusControl>())
      if (c->coin) coins.try_emplace(c->instanceId(), Ref<bonusControl>(c), load);
    driver.afterFrame(log.matchesEnded);
    if (driver.finished(log.matchesEnded)) {
      log.settledInEndRoom = true;
      break;
    }
  }
  log.money = store.getInt(keys::moneyPR);
  log.finalP1 = store.getInt(keys::p1Rounds);
  log.finalP2 = store.getInt(keys::p2Rounds);
  return log;
}

}  // namespace

TEST(HammerMatch, AgainstTheComputerMatchesEndInTheEndRoomAndPayOnlyThePersonsRounds) {
  log::setPrintLevel(log::Level::Warning);
  MatchLog m = play(/*againstComputer=*/true, 2, 11);
  ASSERT_TRUE(m.settledInEndRoom) << m.matchesEnded << " ended, " << m.freshStarts << " fresh, rounds " << m.roundsP1
                                  << "-" << m.roundsP2 << " now " << m.finalP1 << "-" << m.finalP2;
  EXPECT_EQ(m.matchesEnded, 2);
  EXPECT_EQ(m.freshStarts, 1) << "the rematch starts the second match at 0-0";
  EXPECT_TRUE((m.finalP1 == 3) != (m.finalP2 == 3)) << m.finalP1 << "-" << m.finalP2;
  // 10 per round player 1 won, nothing for the computer's, 10 per coin.
  EXPECT_EQ(m.money, 10 * m.roundsP1 + 10 * m.coinsTaken);
}

TEST(HammerMatch, TwoPlayersEndInTheEndRoomAndBothSidesArePaid) {
  log::setPrintLevel(log::Level::Warning);
  MatchLog m = play(/*againstComputer=*/false, 1, 5);
  ASSERT_TRUE(m.settledInEndRoom);
  EXPECT_EQ(m.matchesEnded, 1);
  EXPECT_TRUE((m.finalP1 == 3) != (m.finalP2 == 3)) << m.finalP1 << "-" << m.finalP2;
  EXPECT_EQ(m.roundsP1, m.finalP1);
  EXPECT_EQ(m.roundsP2, m.finalP2);
  EXPECT_EQ(m.money, 10 * (m.roundsP1 + m.roundsP2) + 10 * m.coinsTaken);
}
