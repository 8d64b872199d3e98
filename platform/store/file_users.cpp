/*
 * Finds the processes holding a database open by matching the descriptor links under /proc against
 * the resolved database paths, and joins the results into message text.
 */
#include "platform/store/file_users.h"

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

namespace pd {

namespace fs = std::filesystem;

std::vector<std::string> processesUsing(const std::string& path) {
  std::vector<std::string> users;
  std::error_code ec;
  std::set<fs::path> targets;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    // The kernel's links show resolved paths, so symlinks in the given path must be resolved too;
    // the weak form also accepts a companion file that does not exist.
    fs::path p = fs::weakly_canonical(path + suffix, ec);
    if (!ec) targets.insert(p);
  }
  const std::string self = std::to_string(getpid());
  for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string pid = it->path().filename().string();
    if (pid.empty() || !std::isdigit(static_cast<unsigned char>(pid[0])) || pid == self) continue;
    // Separate from ec, so an unreadable fd directory skips one process instead of ending the
    // whole scan.
    std::error_code fdEc;
    for (fs::directory_iterator fd(it->path() / "fd", fdEc), fdEnd; !fdEc && fd != fdEnd; fd.increment(fdEc)) {
      std::error_code linkEc;
      fs::path target = fs::read_symlink(fd->path(), linkEc);
      if (linkEc || !targets.count(target)) continue;
      std::string name;
      std::getline(std::ifstream(it->path() / "comm"), name);
      users.push_back((name.empty() ? "a process" : name) + " (pid " + pid + ")");
      // One match is enough; going on would list the process once per matching descriptor.
      break;
    }
  }
  return users;
}

std::string describeUsers(const std::vector<std::string>& users) {
  if (users.empty()) return "another program (a second copy of the game, a backup tool or sqlite3)";
  std::string out;
  for (const std::string& u : users) out += (out.empty() ? "" : ", ") + u;
  return out;
}

}  // namespace pd
