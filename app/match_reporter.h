#pragma once
// Watches a headless run and prints one JSON object per line: scene loads,
// rounds, coins, match ends and a closing summary. It reads only the settings
// store and the scene manager, so it needs no hooks in the game code.
#include <chrono>
#include <cstdio>
#include <string>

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
  int p1_ = 0, p2_ = 0, money_ = 0;
  int matchesEnded_ = 0;
  int sceneLoads_ = 0;
  bool matchDecided_ = false;
  std::chrono::steady_clock::time_point wallStart_;
};

long peakRssKb();

}  // namespace pd
