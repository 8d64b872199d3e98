/*
 * Keeps the per-engine clock, finds the assets folder and hands links to an outside opener. While
 * the clock is unpinned it asks the system for local time; once pinned it adds the engine's
 * unscaled time passed since the pin. A link goes through recording, the launch switch, the
 * rejection check and the spawn function in that order. The child ids that come back are held and
 * polled at the end of a frame and once more in the destructor.
 */
#include "platform/device/device_state.h"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/device/url.h"
#include "platform/store/settings_store.h"

extern char** environ;

namespace pd {

namespace {

DateTime systemLocalNow() {
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm counts years from 1900 and months from 0, so both are shifted first. A leap second can
  // arrive as 60 and is read as 59.
  auto d = DateTime::make(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                          tm.tm_sec > 59 ? 59 : tm.tm_sec);
  return d ? *d : DateTime::min();
}

}  // namespace

std::string assetsRootBeside(const std::string& root, const std::string& executable) {
  namespace fs = std::filesystem;
  if (root.empty() || fs::path(root).is_absolute() || executable.empty()) return root;
  // Root "assets" with executable "/opt/game/bin/run" gives "/opt/game/bin/assets". The
  // normalising works on the text alone, so ".." is folded without asking the disk.
  return (fs::path(executable).parent_path() / root).lexically_normal().string();
}

namespace {

// Where this program lies, so the assets folder is found from any working
// directory.
std::string runningExecutable() {
  std::error_code ec;
  // With the error code a failed read does not throw. It yields an empty string, which makes
  // assetsRootBeside return the root as given.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

}  // namespace

int spawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  // The pointers borrow the strings in argv, which outlive the spawn call. The list must end in a
  // null pointer.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  return pid;
}

DeviceState::DeviceState(Engine& e) : spawn(spawnDetached), engine_(e) {
  streamingAssetsPath =
      assetsRootBeside(e.store().getString("platform.app.streamingAssetsPath", "assets"), runningExecutable());
  // A folder that is missing or cannot be checked only logs a warning; the path stays set.
  std::error_code ec;
  if (!std::filesystem::is_directory(streamingAssetsPath, ec))
    log::warning("device", "no assets folder at '" + streamingAssetsPath + "'; videos stay off");
}

DeviceState::~DeviceState() { reapChildren(); }

DateTime DeviceState::now() const {
  if (!pinned_) return systemLocalNow();
  double since = engine_.time().unscaledTime - pinnedAt_;
  // Only whole seconds count: pinned at 12:00:00, the clock reads 12:00:02 after 2.7 seconds.
  return *pinned_ + TimeSpan::fromSeconds(static_cast<int64_t>(std::floor(since)));
}

void DeviceState::setNow(const DateTime& t) {
  pinned_ = t;
  pinnedAt_ = engine_.time().unscaledTime;
}

// Pins the clock even if it was following the system until now.
void DeviceState::advance(TimeSpan d) { setNow(now() + d); }

void DeviceState::openURL(const std::string& url) {
  // Recorded before the checks, so the list also holds links that were refused or not launched.
  opened_.push_back(url);
  log::info("device", "open url: " + url);
  if (!launchesExternal) return;
  if (std::string why = link::rejection(url); !why.empty()) {
    log::warning("device", "link not opened (" + why + ")");
    return;
  }
  // The link is one argument of the opener; no shell ever sees it.
  int pid = spawn ? spawn({opener, url}) : -1;
  if (pid < 0) {
    log::warning("device", "could not start " + opener);
    return;
  }
  // A spawn function may return 0 for a start without a child to track. Kept in the list, 0 would
  // make waitpid poll the whole process group.
  if (pid > 0) children_.push_back(pid);
}

void DeviceState::onEndOfFrame() {
  if (!children_.empty()) reapChildren();
}

// Openers exit quickly; a child still running at shutdown is left to init.
void DeviceState::reapChildren() {
  // WNOHANG keeps this from blocking a frame. waitpid gives 0 while the child runs, so that id
  // stays; the id itself (ended) or -1 (nothing to wait for) drops it.
  std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace pd
