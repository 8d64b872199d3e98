#include "app/match_reporter.h"

#include <sys/resource.h>

#include "platform/core/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "tools/autoplay/game_facts.h"

namespace pd {

long peakRssKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

std::string jsonString(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char esc[8];
          std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(c));
          out += esc;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

MatchReporter::MatchReporter(Engine& engine, std::FILE* out)
    : engine_(engine), out_(out), wallStart_(std::chrono::steady_clock::now()) {
  SettingsStore& s = engine_.store();
  p1_ = s.getInt("p1Rounds");
  p2_ = s.getInt("p2Rounds");
  money_ = s.getInt("moneyPR");
  engine_.scenes().onLoaded = [this](const SceneInfo& info) {
    ++sceneLoads_;
    emit("{\"event\":\"scene_load\",\"scene\":\"" + info.name + "\"}");
  };
}

MatchReporter::~MatchReporter() {
  engine_.store().setWriteObserver({});
  engine_.scenes().onLoaded = {};
}

void MatchReporter::watchStore() {
  engine_.store().setWriteObserver([this](const std::string& key, const SettingsStore::Value* v) {
    std::string value = "null";
    if (const auto* text = v ? std::get_if<std::string>(v) : nullptr)
      value = jsonString(*text);
    else if (v)
      value = std::to_string(std::get<0>(*v));
    emit("{\"event\":\"store\",\"key\":" + jsonString(key) + ",\"value\":" + value + "}");
  });
}

void MatchReporter::pressMissed(const std::string& path) {
  emit("{\"event\":\"press_missed\",\"path\":" + jsonString(path) + "}");
}

void MatchReporter::emit(const std::string& json) {
  std::fputs(json.c_str(), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
}

void MatchReporter::afterFrame() {
  SettingsStore& s = engine_.store();
  int p1 = s.getInt("p1Rounds"), p2 = s.getInt("p2Rounds"), money = s.getInt("moneyPR");
  // A new match clears both counters; only a rise is a round.
  if (p1 > p1_ || p2 > p2_) {
    int winner = p1 > p1_ ? 1 : 2;
    emit("{\"event\":\"round\",\"winner\":" + std::to_string(winner) + ",\"p1Rounds\":" + std::to_string(p1) +
         ",\"p2Rounds\":" + std::to_string(p2) + "}");
    const int toWin = roundsToWin(gameInScene(engine_.scenes().activeScene().name, s.getInt("whatGame", 1)));
    if ((p1 >= toWin || p2 >= toWin) && !matchDecided_) {
      matchDecided_ = true;
      ++matchesEnded_;
      emit("{\"event\":\"match_end\",\"winner\":" + std::to_string(winner) + "}");
    }
  }
  const int toWin = roundsToWin(gameInScene(engine_.scenes().activeScene().name, s.getInt("whatGame", 1)));
  if (p1 < toWin && p2 < toWin) matchDecided_ = false;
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
