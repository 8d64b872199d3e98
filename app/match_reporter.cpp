#include "app/match_reporter.h"

#include <sys/resource.h>

#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"

namespace pd {

long peakRssKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

MatchReporter::MatchReporter(Engine& engine, std::FILE* out)
    : engine_(engine), out_(out), wallStart_(std::chrono::steady_clock::now()) {
  SettingsStore& s = engine_.store();
  p1_ = s.getInt(keys::p1Rounds);
  p2_ = s.getInt(keys::p2Rounds);
  money_ = s.getInt(keys::moneyPR);
  engine_.scenes().onLoaded = [this](const SceneInfo& info) {
    ++sceneLoads_;
    emit("{\"event\":\"scene_load\",\"scene\":\"" + info.name + "\"}");
  };
}

void MatchReporter::emit(const std::string& json) {
  std::fputs(json.c_str(), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
}

void MatchReporter::afterFrame() {
  SettingsStore& s = engine_.store();
  int p1 = s.getInt(keys::p1Rounds), p2 = s.getInt(keys::p2Rounds), money = s.getInt(keys::moneyPR);
  // A new match clears both counters; only a rise is a round.
  if (p1 > p1_ || p2 > p2_) {
    int winner = p1 > p1_ ? 1 : 2;
    emit("{\"event\":\"round\",\"winner\":" + std::to_string(winner) + ",\"p1Rounds\":" + std::to_string(p1) +
         ",\"p2Rounds\":" + std::to_string(p2) + "}");
    if ((p1 >= 3 || p2 >= 3) && !matchDecided_) {
      matchDecided_ = true;
      ++matchesEnded_;
      emit("{\"event\":\"match_end\",\"winner\":" + std::to_string(winner) + "}");
    }
  }
  if (p1 < 3 && p2 < 3) matchDecided_ = false;
  if (money != money_) emit("{\"event\":\"coins\",\"moneyPR\":" + std::to_string(money) + "}");
  p1_ = p1;
  p2_ = p2;
  money_ = money;
}

void MatchReporter::summary() {
  const TimeState& t = engine_.time();
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "{\"event\":\"summary\",\"game_seconds\":%.3f,\"wall_seconds\":%.3f,\"frames\":%llu,"
                "\"fixed_steps\":%llu,\"scene_loads\":%d,\"peak_rss_kb\":%ld}",
                t.time, wall, static_cast<unsigned long long>(t.frameCount),
                static_cast<unsigned long long>(t.fixedStepCount), sceneLoads_, peakRssKb());
  emit(buf);
}

}  // namespace pd
