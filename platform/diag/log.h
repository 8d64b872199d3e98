#pragma once
// Diagnostics: lines to standard error plus counters tests can read. They
// never carry behaviour.
#include <string>
#include <string_view>
#include <vector>

namespace pd::log {

enum class Level { Debug, Info, Warning, Error };

struct Line {
  Level level;
  std::string channel;
  std::string text;
};

void debug(std::string_view channel, std::string_view text);
void info(std::string_view channel, std::string_view text);
void warning(std::string_view channel, std::string_view text);
void error(std::string_view channel, std::string_view text);
void write(Level level, std::string_view channel, std::string_view text);

// Lines at or above this level are printed; all are recorded.
void setPrintLevel(Level level);
int count(Level level);
// Recorded lines whose text contains `needle` (at any level).
int countContaining(std::string_view needle);
const std::vector<Line>& recorded();
void clearRecorded();

}  // namespace pd::log
