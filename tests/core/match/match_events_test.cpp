// The match announces each counted round once and a won match once, across
// the scene loads that rebuild its controller, and never a store write that
// only looks like a round.
#include <vector>

#include "core/keys/store_keys.h"
#include "core/match/match_events.h"
#include "tests/core/match/match_fixture.h"

namespace pd::test {
namespace {

struct Heard {
  std::vector<RoundCounted> rounds;
  std::vector<MatchEnded> ends;
};

class MatchAnnouncements : public PartyMatch {
 protected:
  Heard heard;
  MatchEvents::Subscription listening;

  void listen() {
    listening = engine().module<MatchEvents>().subscribe({[this](const RoundCounted& r) { heard.rounds.push_back(r); },
                                                          [this](const MatchEnded& m) { heard.ends.push_back(m); }});
  }
  // Reports a round for `winner` (twice, as a winner that also loses would)
  // and plays until the round has been counted.
  void win(int winner) {
    toFight();
    const size_t before = heard.rounds.size();
    GameControl& g = gc();
    if (winner == 1) {
      g.player1PointCheck();
      g.player2PointCheck();
    } else {
      g.player2PointCheck();
      g.player1PointCheck();
    }
    ASSERT_TRUE(runner.until([&] { return heard.rounds.size() > before; }, 3));
  }
  void nextRound() {
    const int before = loads();
    ASSERT_TRUE(waitLoad(before, 4));
    runner.frames(1);
  }
};

TEST_F(MatchAnnouncements, EachCountedRoundOnceAndTheMatchEndOnce) {
  // Out-of-range counters are cleared at the first start: not a round.
  store().setInt(keys::p1Rounds, 1000);
  store().setInt(keys::p2Rounds, -3);
  listen();
  load(1, 1);  // hammer against the computer
  for (int winner : {1, 2, 1}) {
    win(winner);
    nextRound();
  }
  win(1);
  // The end room opens and settles; nothing more is announced.
  ASSERT_TRUE(runner.until([&] { return shown(gc().EndRoom) && !gc().inDead; }, 8));
  runner.seconds(3);

  struct Expected {
    int winner, p1, p2;
  };
  const Expected expected[] = {{1, 1, 0}, {2, 1, 1}, {1, 2, 1}, {1, 3, 1}};
  ASSERT_EQ(heard.rounds.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE("round " + std::to_string(i + 1));
    EXPECT_EQ(heard.rounds[i].game, GameId::Hammer);
    EXPECT_EQ(heard.rounds[i].winner, expected[i].winner);
    EXPECT_EQ(heard.rounds[i].p1Rounds, expected[i].p1);
    EXPECT_EQ(heard.rounds[i].p2Rounds, expected[i].p2);
  }
  ASSERT_EQ(heard.ends.size(), 1u);
  EXPECT_EQ(heard.ends[0].winner, 1);
  EXPECT_EQ(heard.ends[0].p1Rounds, 3);
  EXPECT_EQ(heard.ends[0].p2Rounds, 1);

  // The rematch clears the counters: a store write, not a round.
  gc().FightAgain();
  nextRound();
  EXPECT_EQ(heard.rounds.size(), std::size(expected));
  win(2);
  EXPECT_EQ(heard.rounds.back().p1Rounds, 0);
  EXPECT_EQ(heard.rounds.back().p2Rounds, 1);
  EXPECT_EQ(heard.ends.size(), 1u);
}

TEST_F(MatchAnnouncements, ASubscriptionHearsNothingOnceDropped) {
  listen();
  load(2, 0);  // slicer, two players
  listening = {};
  toFight();
  gc().player1PointCheck();
  ASSERT_TRUE(runner.until([&] { return store().getInt(keys::p1Rounds) == 1; }, 3));
  EXPECT_TRUE(heard.rounds.empty());
}

}  // namespace
}  // namespace pd::test
