#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pd {

struct CommandLine {
  bool headless = false;
  std::string scene;                // start here instead of the start scene
  std::optional<float> seconds;     // game seconds to run
  std::optional<uint64_t> seed;     // random seed; the clock when absent
  std::string storePath;            // settings database; the user's data folder when empty
  // Headless play without a person.
  bool autoplay = false;
  std::optional<int> game;          // game number to play
  bool againstComputer = true;      // --mode bot (default) or two
  std::optional<int> matches;       // matches to play before stopping
  bool help = false;
  std::string error;                // set when the arguments could not be read
};

CommandLine parseCommandLine(const std::vector<std::string>& args);
const char* usageText();

}  // namespace pd
