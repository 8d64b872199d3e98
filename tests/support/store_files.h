#pragma once
// Settings files on disk for tests: a scratch folder, and rows written and
// read straight through SQLite, past the store's own checks.
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

namespace pd::testing {

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    char tpl[] = "/tmp/pd-store-XXXXXX";
    path = mkdtemp(tpl);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string file(const std::string& name) const { return (path / name).string(); }
};

// Runs `sql` on the file; false when SQLite refused it.
inline bool sqlOn(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

// An integer row of the store's table, with the full 64-bit range.
inline bool putRawInt(const std::string& file, const std::string& key, long long v) {
  if (!sqlOn(file, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, i INTEGER, s TEXT)"))
    return false;
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  bool ok =
      sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES(?1, 0, ?2, NULL)", -1, &st, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 2, v);
    ok = sqlite3_step(st) == SQLITE_DONE;
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return ok;
}

inline std::optional<long long> rawInt(const std::string& file, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<long long> out;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT i FROM prefs WHERE key = ?1 AND kind = 0", -1, &st, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int64(st, 0);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

}  // namespace pd::testing
