/*
 * Runs a private Xvfb server for the window tests and points DISPLAY at it. Starting looks for a
 * free display number, forks the server and waits for its socket before changing the environment.
 * The returned object owns the process: its destructor stops the server and puts the old DISPLAY
 * back. A null result means that no server could be started.
 */
#include "tests/platform/window/xvfb_display.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace pd::testing {

namespace {
namespace fs = std::filesystem;

bool displayTaken(int n) {
  std::error_code ec;
  // Either file marks the number as in use.
  return fs::exists("/tmp/.X11-unix/X" + std::to_string(n), ec) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock", ec);
}

pid_t launch(int n) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  int null = open("/dev/null", O_WRONLY);
  dup2(null, 1);
  dup2(null, 2);
  std::string display = ":" + std::to_string(n);
  execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
  // Reached when exec fails. Plain exit would run the parent's exit handlers and flush its copied
  // buffers in the child.
  _exit(127);
}

// Up to 10 s for the server's socket; false when it died first.
bool waitReady(pid_t pid, int n) {
  std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
  for (int i = 0; i < 200; ++i) {
    int status = 0;
    // With WNOHANG this returns 0 while the server still runs.
    if (waitpid(pid, &status, WNOHANG) == pid) return false;
    std::error_code ec;
    if (fs::exists(socket, ec)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}
}  // namespace

bool xvfbInstalled() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin";
  for (size_t at = 0; at <= dirs.size();) {
    size_t end = dirs.find(':', at);
    if (end == std::string::npos) end = dirs.size();
    std::error_code ec;
    if (fs::exists(fs::path(dirs.substr(at, end - at)) / "Xvfb", ec)) return true;
    at = end + 1;
  }
  return false;
}

std::unique_ptr<XvfbDisplay> XvfbDisplay::start() {
  if (!xvfbInstalled()) return nullptr;
  // Starting from the process id, in the range 91 to 390, makes test processes running side by
  // side less likely to try the same number.
  for (int n = 91 + static_cast<int>(getpid() % 300), tries = 0; tries < 20; ++n, ++tries) {
    if (displayTaken(n)) continue;
    pid_t pid = launch(n);
    if (pid < 0) return nullptr;
    if (!waitReady(pid, n)) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      continue;
    }
    std::unique_ptr<XvfbDisplay> d(new XvfbDisplay(pid, ":" + std::to_string(n)));
    if (const char* old = std::getenv("DISPLAY")) {
      d->previous_ = old;
      d->hadPrevious_ = true;
    }
    setenv("DISPLAY", d->name_.c_str(), 1);
    return d;
  }
  return nullptr;
}

XvfbDisplay::~XvfbDisplay() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  if (hadPrevious_) setenv("DISPLAY", previous_.c_str(), 1);
  else unsetenv("DISPLAY");
}

}  // namespace pd::testing
