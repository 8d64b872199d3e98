#pragma once
// Watches a headless run and prints one JSON object per line: scene loads,
// rounds, coins, match ends, store writes, missed presses and a closing
// summary. It reads only the settings store and the scene manager, so it
// needs no hooks in the game code.
#include <chrono>
#include <cstdio>
#include <string>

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
  int p1_ = 0, p2_ = 0, money_ = 0;
  int matchesEnded_ = 0;
  int sceneLoads_ = 0;
  bool matchDecided_ = false;
  std::chrono::steady_clock::time_point wallStart_;
};

long peakRssKb();
// `s` as a JSON string, quotes included.
std::string jsonString(const std::string& s);

}  // namespace pd
