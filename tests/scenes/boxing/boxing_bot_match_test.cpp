// Whole boxing matches against the computer boxer at each of its levels,
// headless with fixed seeds, player 1 played by the tools' scripted boxer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "boxing/bot_controller.h"
#include "boxing/bot_profile.h"
#include "boxing/game_control.h"
#include "boxing/health_control.h"
#include "boxing/player_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "tests/support/match_play.h"

using namespace pd;
using pd::testing::MatchLog;
using pd::testing::MatchPlay;

namespace {

// The level as the profile would have it from the scene, set again on
// every load before the fight starts.
MatchPlay againstLevel(int level, uint64_t seed) {
  MatchPlay p;
  p.game = 9;
  p.seed = seed;
  p.eachFrame = [level](Engine& e) {
    BotProfileBoxing* profile = e.findObjectOfType<BotProfileBoxing>();
    if (!profile || profile->whatint == level) return;
    profile->whatint = level;
    profile->setNewProfile();
  };
  return p;
}

TEST(BoxingBotShare, Diag) {
  log::setPrintLevel(log::Level::Warning);
  if (!std::getenv("PD_BOT_DIAG")) GTEST_SKIP();
  MatchPlay p = againstLevel(2, 3);
  auto inner = p.eachFrame;
  p.eachFrame = [inner](Engine& e) {
    inner(e);
    if (Time::frameCount() % 1000) return;
    auto* gc = e.findObjectOfType<GameControlBoxing>();
    if (!gc || !gc->botPlayer2 || !gc->player1) return;
    auto* bot = gc->botPlayer2.get();
    auto* b = bot->botcontroller.get();
    std::printf("t=%.0f dist=%.2f punch=%d fwd=%d back=%d guard=%d low=%d x1=%.2f x2=%.2f st1=%.0f st2=%.1f fill2=%.2f h1=%.0f h2=%.0f rev=%d g1=%d g2=%d ip2=%d sc2=%d low2=%d\n", Time::time(), b->whatDistance, b->checkPunch,
                b->forwardMove, b->backwardMove, b->inGuard, b->inLowEnergy, gc->player1->mainRigid->position().x,
                bot->mainRigid->position().x, gc->strength1, gc->strength2, gc->strengthFill2, gc->player1->healthControl->health,
                bot->healthControl->health, gc->inReverse, gc->player1->isGrounded, bot->isGrounded, gc->inPunch2, gc->strengthCheck2, bot->inLow);
  };
  pd::testing::playMatches(p);
}

TEST(BoxingBotShare, Scratch) {
  log::setPrintLevel(log::Level::Warning);
  const char* env = std::getenv("PD_BOT_LEVELS");
  if (!env) GTEST_SKIP();
  for (int level = 1; level <= 3; ++level) {
    int cpu = 0;
    double secs = 0;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
      MatchLog m = pd::testing::playMatches(againstLevel(level, seed));
      if (!m.winners.empty() && m.winners[0] == 2) ++cpu;
      secs += m.gameSeconds;
      std::printf("level %d seed %d winner %d rounds %d-%d %.0f s\n", level, (int)seed,
                  m.winners.empty() ? 0 : m.winners[0], m.finalP1, m.finalP2, m.gameSeconds);
    }
    std::printf("LEVEL %d cpu share %d/10 mean %.0f s\n", level, cpu, secs / 10);
  }
}

}  // namespace
