#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/datetime.h"
#include "platform/input/key_code.h"
#include "platform/store/settings_store.h"

namespace pd {

// --set KEY=VALUE: written to the store before the first scene.
struct StoreSetting {
  std::string key;
  SettingsStore::Value value;  // an integer when VALUE reads as one
  bool operator==(const StoreSetting&) const = default;
};

// --press PATH@T[:D]: a finger on the UI object at PATH, T real seconds in:
// a click, or a hold button held one frame; with D, held D seconds.
struct ScriptedPress {
  std::string path;  // object names from a top object down, "/" between
  float at = 0;
  std::optional<float> hold;
  bool operator==(const ScriptedPress&) const = default;
};

// --key NAME@T[:D]: the key held from T for D real seconds.
struct ScriptedKey {
  KeyCode key = KeyCode::None;
  float at = 0;
  std::optional<float> hold;  // one frame when absent
  bool operator==(const ScriptedKey&) const = default;
};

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
  // What a person would have done: settings, presses and keys.
  std::vector<StoreSetting> settings;
  std::vector<ScriptedPress> presses;
  std::vector<ScriptedKey> keys;
  // The device as the game finds it.
  std::optional<std::string> deviceLanguage;
  std::optional<DateTime> clock;
  bool help = false;
  std::string error;                // set when the arguments could not be read: one line
};

// `sceneNames` are the scenes --scene may name.
CommandLine parseCommandLine(const std::vector<std::string>& args, const std::vector<std::string>& sceneNames);
const char* usageText();

}  // namespace pd
