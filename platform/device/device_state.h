#pragma once
// Per-engine device services: the local clock (settable by tests), the
// device language, the app's paths and identity, and the links opened.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/module.h"
#include "platform/device/datetime.h"

namespace pd {

class Engine;

// Starts `argv[0]` with the given arguments, without a shell; returns the
// child's process id, or -1 when it could not be started.
using SpawnFn = std::function<int(const std::vector<std::string>& argv)>;

class DeviceState final : public EngineModule {
 public:
  explicit DeviceState(Engine& e);
  ~DeviceState() override;

  // The clock: the system's local time unless a test pinned it. A pinned
  // clock runs on with the engine's unscaled time, so waits still pass.
  DateTime now() const;
  void setNow(const DateTime& t);
  void advance(TimeSpan d);
  void useSystemClock() { pinned_.reset(); }

  std::string language = "English";
  std::string streamingAssetsPath;

  // Links: every one is recorded and logged; only when `launchesExternal` is
  // on (a window build) is it handed to the desktop opener.
  bool launchesExternal = false;
  std::string opener = "xdg-open";
  SpawnFn spawn;
  void openURL(const std::string& url);
  const std::vector<std::string>& openedUrls() const { return opened_; }

  void onEndOfFrame() override;

 private:
  void reapChildren();
  Engine& engine_;
  std::optional<DateTime> pinned_;
  double pinnedAt_ = 0;
  std::vector<std::string> opened_;
  std::vector<int> children_;
};

// Runs a program with posix_spawnp; the default SpawnFn.
int spawnDetached(const std::vector<std::string>& argv);
// A relative assets root read next to the executable; absolute roots, and
// any root when the executable is unknown, stay as given.
std::string assetsRootBeside(const std::string& root, const std::string& executable);

}  // namespace pd
