#pragma once
// Watches a headless run and prints one JSON object per line: scene loads,
// rounds, coins, match ends, store writes, missed presses and a closing
// summary. Rounds and match ends are the match controller's announcements;
// scene loads come from the scene manager, coins and store writes from the
// settings store.
#include <chrono>
#include <cstdio>
#include <string>

#include "core/match/match_events.h"

namespace pd {

class Engine;

class MatchReporter {
 public:
  MatchReporter(Engine& engine, std::FILE* out);
  ~MatchReporter();
  MatchReporter(const MatchReporter&) = delete;
  MatchReporter& operator=(const MatchReporter&) = delete;
  // From now on every store write prints a "store" event.
  void watchStore();
  // A scripted press that found nothing to click.
  void pressMissed(const std::string& path);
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
// `s` as a JSON string, quotes included.
std::string jsonString(const std::string& s);

}  // namespace pd
