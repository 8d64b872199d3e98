#pragma once
// Who else has a database file open, so a message can say what to close.
#include <string>
#include <vector>

namespace pd {

// Other processes with `path` or its -wal, -shm or -journal companion open,
// as "name (pid N)". Empty where the system cannot tell (no /proc, another
// user's process).
std::vector<std::string> processesUsing(const std::string& path);

// "sqlite3 (pid 42)", or a generic description when nobody could be named.
std::string describeUsers(const std::vector<std::string>& users);

}  // namespace pd
