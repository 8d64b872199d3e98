#pragma once
// A private X server for window tests and benchmarks: Xvfb on a free display
// number, DISPLAY pointed at it, stopped when this object goes. Kept in the
// header so the benchmarks, which link only the game, can start one too.
#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace pd::testing {

inline bool xvfbInstalled() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin";
  for (size_t at = 0; at <= dirs.size();) {
    size_t end = dirs.find(':', at);
    if (end == std::string::npos) end = dirs.size();
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::path(dirs.substr(at, end - at)) / "Xvfb", ec)) return true;
    at = end + 1;
  }
  return false;
}

class XvfbDisplay {
 public:
  // Null when Xvfb is not installed or would not start.
  static std::unique_ptr<XvfbDisplay> start() {
    if (!xvfbInstalled()) return nullptr;
    int fds[2];
    if (pipe(fds) != 0) return nullptr;
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    pid_t pid = launch(fds[1]);
    close(fds[1]);
    if (pid < 0) {
      close(fds[0]);
      return nullptr;
    }
    std::string name = waitReady(pid, fds[0]);
    close(fds[0]);
    if (name.empty()) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return nullptr;
    }
    std::unique_ptr<XvfbDisplay> d(new XvfbDisplay(pid, name));
    if (const char* old = std::getenv("DISPLAY")) {
      d->previous_ = old;
      d->hadPrevious_ = true;
    }
    setenv("DISPLAY", d->name_.c_str(), 1);
    return d;
  }

  ~XvfbDisplay() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    if (hadPrevious_) setenv("DISPLAY", previous_.c_str(), 1);
    else unsetenv("DISPLAY");
  }
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;
  const std::string& name() const { return name_; }

 private:
  XvfbDisplay(pid_t pid, std::string name) : pid_(pid), name_(std::move(name)) {}

  // Xvfb picks a free display itself and writes its number to `fd` once it
  // accepts clients, so parallel test programs never race for one. Without
  // -noreset the server starts over each time its last client leaves, and a
  // window opened during that reset (a slow one on a loaded machine) finds
  // no display.
  static pid_t launch(int fd) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::string fdText = std::to_string(fd);
    execlp("Xvfb", "Xvfb", "-displayfd", fdText.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    _exit(127);
  }

  // Up to 10 s for the display number; empty when the server died first.
  static std::string waitReady(pid_t pid, int fd) {
    std::string text;
    for (int i = 0; i < 200; ++i) {
      char buf[32];
      ssize_t n = read(fd, buf, sizeof buf);
      if (n > 0) {
        text.append(buf, static_cast<size_t>(n));
        if (text.find('\n') != std::string::npos) return ":" + text.substr(0, text.find('\n'));
        continue;
      }
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) return {};
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
  }

  pid_t pid_;
  std::string name_;
  std::string previous_;
  bool hadPrevious_ = false;
};

}  // namespace pd::testing
