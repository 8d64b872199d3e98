/*
 * Turns what happens in the engine into JSON lines on one output stream. Scene loads, rounds,
 * match ends and store writes arrive through callbacks, while coins are found by comparing the
 * stored amount after each frame. All of them go through emit, which ends and flushes the line.
 * The callbacks hold a pointer to the reporter, so the engine must outlive it.
 */
#include "app/match_reporter.h"

#include <sys/resource.h>

#include "core/keys/store_keys.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"

namespace pd {

// ru_maxrss is in kilobytes on Linux. `u` starts zeroed, so a failed call reports 0.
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
  // The starting amount is the baseline, so "coins" reports only later changes. main creates the
  // reporter after preload, so a --set amount prints no event.
  money_ = engine_.store().getInt(keys::moneyPR);
  engine_.scenes().onLoaded = [this](const SceneInfo& info) {
    ++sceneLoads_;
    emit("{\"event\":\"scene_load\",\"scene\":\"" + info.name + "\"}");
  };
  announcements_ = engine_.module<MatchEvents>().subscribe(
      {[this](const RoundCounted& r) { roundCounted(r); }, [this](const MatchEnded& m) { matchEnded(m); }});
}

void MatchReporter::roundCounted(const RoundCounted& r) {
  emit("{\"event\":\"round\",\"winner\":" + std::to_string(r.winner) + ",\"p1Rounds\":" +
       std::to_string(r.p1Rounds) + ",\"p2Rounds\":" + std::to_string(r.p2Rounds) + "}");
}

// This count is what main hands to the autoplay driver to decide when its matches are done.
void MatchReporter::matchEnded(const MatchEnded& m) {
  ++matchesEnded_;
  emit("{\"event\":\"match_end\",\"winner\":" + std::to_string(m.winner) + "}");
}

// Both callbacks capture `this` and would dangle in the engine if left set.
MatchReporter::~MatchReporter() {
  engine_.store().setWriteObserver({});
  engine_.scenes().onLoaded = {};
}

void MatchReporter::watchStore() {
  // Integers print bare and text prints quoted, so 5 and "5" stay distinct; a null `v` prints
  // null.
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
  // Flushing per line lets a reader on a pipe follow the run live, and keeps earlier events if the
  // process dies.
  std::fflush(out_);
}

// Several changes within one frame give one event with the final amount; changes that cancel out
// give none.
void MatchReporter::afterFrame() {
  const int money = engine_.store().getInt(keys::moneyPR);
  if (money != money_) emit("{\"event\":\"coins\",\"moneyPR\":" + std::to_string(money) + "}");
  money_ = money;
}

void MatchReporter::summary() {
  const TimeState& t = engine_.time();
  // Wall time counts from the reporter's construction, not from the first frame.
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
