/*
 * Plays whole matches on a fresh engine and reports what happened. The driver acts after each
 * frame, while a subscription to the match events tallies rounds and winners into the log. That
 * running count of ended matches is fed back to the driver, which decides when the run is
 * finished. The store is read last, so the log holds the final counters.
 */
#include "tests/support/match_play.h"

#include "core/keys/store_keys.h"
#include "core/match/match_events.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"
#include "scenes/register_scenes.h"
#include "tools/autoplay/autoplay_driver.h"

namespace pd::testing {

MatchLog playMatches(const MatchPlay& play) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  e.random().seed(play.seed);
  registerScenes(e);
  AutoplayDriver driver(e, AutoplayOptions{play.game, play.againstComputer, play.matches, play.seed});
  MatchLog log;
  if (play.prepare) play.prepare(e);
  if (!driver.begin()) return log;
  bool afterEnd = false;
  // The match announces its rounds; the first one after an end room that
  // counts 1 in all began at 0-0.
  MatchEvents::Subscription listening = e.module<MatchEvents>().subscribe({
      [&](const RoundCounted& r) {
        log.roundsP1 += r.winner == 1;
        log.roundsP2 += r.winner == 2;
        // After an end room, 1-0 sums to 1 and is a fresh start; counters carried over from a 3-2
        // match would sum to 6.
        if (afterEnd && r.p1Rounds + r.p2Rounds == 1) ++log.freshStarts;
        afterEnd = false;
      },
      [&](const MatchEnded& m) {
        ++log.matchesEnded;
        log.winners.push_back(m.winner);
        afterEnd = true;
      },
  });
  // One budget shared by all matches: at 60 frames per second, 900 seconds and 2 matches give
  // 108000 frames.
  const int frames = static_cast<int>(play.maxSecondsPerMatch / runner.frameSeconds()) * play.matches;
  for (int frame = 0; frame < frames; ++frame) {
    runner.frames(1);
    if (play.eachFrame) play.eachFrame(e);
    driver.afterFrame(log.matchesEnded);
    if (driver.finished(log.matchesEnded)) {
      log.settledInEndRoom = true;
      break;
    }
  }
  SettingsStore& store = e.store();
  log.money = store.getInt(keys::moneyPR);
  log.finalP1 = store.getInt(keys::p1Rounds);
  log.finalP2 = store.getInt(keys::p2Rounds);
  log.gameSeconds = e.time().time;
  return log;
}

}  // namespace pd::testing
