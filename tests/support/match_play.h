#pragma once
// Whole party matches in-process: a fresh engine with the real scenes, the
// match started as the menu would start it, every human side played by its
// game's scripted plan, until the matches have ended and the last end room
// has settled. A game's whole-match test is a call and a few assertions.
#include <cstdint>
#include <functional>
#include <vector>

namespace pd {
class Engine;
}

namespace pd::testing {

struct MatchPlay {
  int game = 1;
  bool againstComputer = true;
  int matches = 1;
  uint64_t seed = 1;
  float maxSecondsPerMatch = 900;  // real seconds before the run gives up
  // After every frame, to watch what a game's test counts (its pickups, ...).
  std::function<void(Engine&)> eachFrame;
  // Before the match starts: what else the store holds (a layout, a setting).
  std::function<void(Engine&)> prepare;
};

struct MatchLog {
  int roundsP1 = 0, roundsP2 = 0;  // won over all matches
  int matchesEnded = 0;
  std::vector<int> winners;        // the side that won each match
  int freshStarts = 0;             // loads that began a match at 0-0 after an end room
  bool settledInEndRoom = false;
  int money = 0;                   // the wallet at the end
  int finalP1 = 0, finalP2 = 0;    // the stored round counters at the end
  double gameSeconds = 0;
};

MatchLog playMatches(const MatchPlay& play);

}  // namespace pd::testing
