#include "tests/support/match_play.h"

#include "platform/core/engine.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "tools/autoplay/autoplay_driver.h"
#include "tools/autoplay/game_facts.h"

namespace pd::testing {

MatchLog playMatches(const MatchPlay& play) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  e.random().seed(play.seed);
  registerScenes(e);
  AutoplayDriver driver(e, AutoplayOptions{play.game, play.againstComputer, play.matches, play.seed});
  MatchLog log;
  if (!driver.begin()) return log;
  SettingsStore& store = e.store();
  const int toWin = roundsToWin(play.game);
  int p1 = store.getInt("p1Rounds"), p2 = store.getInt("p2Rounds");
  bool afterEnd = false;
  const int frames = static_cast<int>(play.maxSecondsPerMatch / runner.frameSeconds()) * play.matches;
  for (int frame = 0; frame < frames; ++frame) {
    runner.frames(1);
    // A round is a rise of one counter; a new match clears both.
    const int a = store.getInt("p1Rounds"), b = store.getInt("p2Rounds");
    log.roundsP1 += a > p1;
    log.roundsP2 += b > p2;
    if ((a > p1 && a == toWin) || (b > p2 && b == toWin)) {
      ++log.matchesEnded;
      log.winners.push_back(a == toWin ? 1 : 2);
      afterEnd = true;
    }
    if (afterEnd && a == 0 && b == 0) {
      ++log.freshStarts;
      afterEnd = false;
    }
    p1 = a;
    p2 = b;
    if (play.eachFrame) play.eachFrame(e);
    driver.afterFrame(log.matchesEnded);
    if (driver.finished(log.matchesEnded)) {
      log.settledInEndRoom = true;
      break;
    }
  }
  log.money = store.getInt("moneyPR");
  log.finalP1 = store.getInt("p1Rounds");
  log.finalP2 = store.getInt("p2Rounds");
  log.gameSeconds = e.time().time;
  return log;
}

}  // namespace pd::testing
