// The reporter prints a round when the match counts one, not when the stored
// counters change: a new match clearing odd counters is no round.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/match_reporter.h"
#include "core/keys/store_keys.h"
#include "core/match/match_events.h"
#include "platform/store/settings_store.h"
#include "platform/test/headless_runner.h"

using namespace pd;

namespace {

// Rewinding first returns everything written since the file was opened, and C requires such a
// repositioning or a flush between writing and reading one stream. Lines longer than 511
// characters would come back in pieces.
std::vector<std::string> linesOf(std::FILE* f) {
  std::rewind(f);
  std::vector<std::string> out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, f)) {
    std::string line(buf);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    out.push_back(line);
  }
  return out;
}

}  // namespace

TEST(MatchReporter, PrintsRoundsAndMatchEndsAsTheMatchAnnouncesThem) {
  HeadlessRunner runner;
  Engine& e = runner.engine();
  // Odd counts are stored before the reporter exists, so clearing them below is a change it could
  // notice, yet no line may come of it.
  e.store().setInt(keys::p1Rounds, 1000);
  e.store().setInt(keys::p2Rounds, -3);
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  MatchReporter reporter(e, out);
  e.store().setInt(keys::p1Rounds, 0);
  e.store().setInt(keys::p2Rounds, 0);
  reporter.afterFrame();
  MatchEvents& events = e.module<MatchEvents>();
  // The event carries winner 2 and the counts 0 and 1 while the store still holds 0 for both, so
  // the printed 1 has to come from the event.
  events.announce(RoundCounted{GameId::Hammer, 2, 0, 1});
  e.store().setInt(keys::p2Rounds, 1);
  reporter.afterFrame();
  // The store stays at 1 while the event says 3, and no frame follows, so the line and the match
  // count must not wait for afterFrame.
  events.announce(RoundCounted{GameId::Hammer, 2, 0, 3});
  events.announce(MatchEnded{GameId::Hammer, 2, 0, 3});
  EXPECT_EQ(reporter.matchesEnded(), 1);
  EXPECT_EQ(linesOf(out), (std::vector<std::string>{
                              R"({"event":"round","winner":2,"p1Rounds":0,"p2Rounds":1})",
                              R"({"event":"round","winner":2,"p1Rounds":0,"p2Rounds":3})",
                              R"({"event":"match_end","winner":2})",
                          }));
  std::fclose(out);
}
