/*
 * Counts, records and prints diagnostic lines through one shared sink. The level helpers all end
 * in write, which bumps the level's counter, stores a copy while there is room and prints if the
 * level reaches the threshold. Counting and printing therefore go on after the record is full,
 * while countContaining searches only what was kept.
 */
#include "platform/diag/log.h"

#include <cstdio>

namespace pd::log {

namespace {
// The sink is process-wide like stderr itself; it is capped so a long run
// cannot grow without bound.
struct Sink {
  std::vector<Line> lines;
  // Indexed by the numeric value of Level, so a new level needs another slot here.
  int counts[4] = {0, 0, 0, 0};
  Level printLevel = Level::Info;
};
Sink& sink() {
  // Built on first use, so logging already works while other static objects are being constructed.
  static Sink s;
  return s;
}
constexpr size_t kMaxRecorded = 20000;
const char* name(Level l) {
  switch (l) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "?";
}
}  // namespace

void write(Level level, std::string_view channel, std::string_view text) {
  Sink& s = sink();
  s.counts[static_cast<int>(level)]++;
  // Once full, the oldest lines stay and new ones are dropped.
  if (s.lines.size() < kMaxRecorded) s.lines.push_back({level, std::string(channel), std::string(text)});
  // The views need not end in a null character, so each length is passed along with its pointer.
  if (level >= s.printLevel)
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", name(level), static_cast<int>(channel.size()), channel.data(),
                 static_cast<int>(text.size()), text.data());
}

void debug(std::string_view c, std::string_view t) { write(Level::Debug, c, t); }
void info(std::string_view c, std::string_view t) { write(Level::Info, c, t); }
void warning(std::string_view c, std::string_view t) { write(Level::Warning, c, t); }
void error(std::string_view c, std::string_view t) { write(Level::Error, c, t); }

void setPrintLevel(Level level) { sink().printLevel = level; }
int count(Level level) { return sink().counts[static_cast<int>(level)]; }
int countContaining(std::string_view needle) {
  int n = 0;
  for (const Line& l : sink().lines)
    if (l.text.find(needle) != std::string::npos) n++;
  return n;
}
const std::vector<Line>& recorded() { return sink().lines; }
// Resets the counters as well but leaves the print level as it was.
void clearRecorded() {
  Sink& s = sink();
  s.lines.clear();
  for (int& c : s.counts) c = 0;
}

}  // namespace pd::log
