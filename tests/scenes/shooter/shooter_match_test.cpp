// Whole roof shooter matches, headless with fixed seeds, played by the
// tools' scripted player from the first round to the end room.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/avatar/player_settings.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "tests/support/match_play.h"

using namespace pd;
using pd::testing::MatchLog;
using pd::testing::MatchPlay;

namespace {

constexpr float kMaxGameSecondsPerMatch = 900;

// The gun player 1 carries in each round, and whether that round opened a
// match (the stored counters at 0-0).
struct GunLog {
  std::map<int, std::pair<bool, int>> byLoad;
  void operator()(Engine& e) {
    GameControl* gc = e.findObjectOfType<GameControl>();
    if (!gc || !gc->isStarted || !gc->playerSettings1) return;
    const SettingsStore& s = e.store();
    const bool opens = s.getInt(keys::p1Rounds, 0) == 0 && s.getInt(keys::p2Rounds, 0) == 0;
    byLoad.try_emplace(e.scenes().loadCount(), opens, gc->playerSettings1->whatGun);
  }
};

MatchLog play(bool againstComputer, int matches, uint64_t seed, GunLog* guns = nullptr) {
  MatchPlay p;
  p.game = 7;
  p.againstComputer = againstComputer;
  p.matches = matches;
  p.seed = seed;
  if (guns) p.eachFrame = [guns](Engine& e) { (*guns)(e); };
  return pd::testing::playMatches(p);
}

}  // namespace

TEST(ShooterMatch, AgainstTheComputerMatchesEndInTheEndRoomAndPayOnlyThePersonsRounds) {
  log::setPrintLevel(log::Level::Warning);
  GunLog guns;
  MatchLog m = play(/*againstComputer=*/true, 2, 3, &guns);
  ASSERT_TRUE(m.settledInEndRoom) << m.matchesEnded << " ended, rounds " << m.roundsP1 << "-" << m.roundsP2;
  EXPECT_EQ(m.matchesEnded, 2);
  EXPECT_EQ(m.freshStarts, 1) << "the rematch starts the second match at 0-0";
  EXPECT_TRUE((m.finalP1 == 3) != (m.finalP2 == 3)) << m.finalP1 << "-" << m.finalP2;
  EXPECT_LT(m.gameSeconds, 2 * kMaxGameSecondsPerMatch);
  // 10 coins per round player 1 won, nothing for the computer's.
  EXPECT_EQ(m.money, 10 * m.roundsP1);
  // Each match opens with the rocket launcher; the other rounds draw.
  int openings = 0;
  for (const auto& [load, round] : guns.byLoad) {
    const auto [opens, gun] = round;
    if (!opens) continue;
    ++openings;
    EXPECT_EQ(gun, 3) << "load " << load;
  }
  EXPECT_EQ(openings, 2);
}

TEST(ShooterMatch, TwoPlayersEndInTheEndRoomAndBothSidesArePaid) {
  log::setPrintLevel(log::Level::Warning);
  // The end room is seen through its own camera, not the roof rig.
  std::string viewedThrough;
  MatchPlay p;
  p.game = 7;
  p.againstComputer = false;
  p.seed = 5;
  p.eachFrame = [&viewedThrough](Engine& e) {
    GameControl* gc = e.findObjectOfType<GameControl>();
    if (gc && gc->EndRoom && gc->EndRoom->activeInHierarchy() && Camera::main())
      viewedThrough = Camera::main()->gameObject().name;
  };
  MatchLog m = pd::testing::playMatches(p);
  EXPECT_EQ(viewedThrough, "EndRoomCamera");
  ASSERT_TRUE(m.settledInEndRoom);
  EXPECT_EQ(m.matchesEnded, 1);
  EXPECT_TRUE((m.finalP1 == 3) != (m.finalP2 == 3)) << m.finalP1 << "-" << m.finalP2;
  EXPECT_EQ(m.roundsP1, m.finalP1);
  EXPECT_EQ(m.roundsP2, m.finalP2);
  EXPECT_LT(m.gameSeconds, kMaxGameSecondsPerMatch);
  EXPECT_EQ(m.money, 10 * (m.roundsP1 + m.roundsP2));
}
