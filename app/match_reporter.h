#pragma once
// Watches a headless run and prints one JSON object per line: scene loads,
// rounds, coins, match ends and a closing summary. Rounds and match ends are
// the match controller's announcements; scene loads come from the scene
// manager and coins from the wallet in the settings store.
#include <chrono>
#include <cstdio>
#include <string>

#include "core/match/match_events.h"

namespace pd {

class Engine;

class MatchReporter {
 public:
  MatchReporter(Engine& engine, std::FILE* out);
  // Call once after every frame.
  void afterFrame();
  void summary();
  int matchesEnded() const { return matchesEnded_; }

 private:
  void emit(const std::string& json);
  Engine& engine_;
  std::FILE* out_;
  void roundCounted(const RoundCounted& r);
  void matchEnded(const MatchEnded& m);
  int money_ = 0;
  int matchesEnded_ = 0;
  int sceneLoads_ = 0;
  MatchEvents::Subscription announcements_;
  std::chrono::steady_clock::time_point wallStart_;
};

long peakRssKb();

}  // namespace pd
