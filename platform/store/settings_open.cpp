// Opening the settings file: waiting out another program's lock, telling a
// damaged file (moved aside) from a busy or foreign one (left untouched), and
// loading the values.
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/diag/log.h"
#include "platform/store/file_users.h"
#include "platform/store/settings_db.h"

namespace pd {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Outcome = SettingsStore::OpenOutcome;

// How long a write waits for another copy of the game once the store is open.
constexpr int kWriteBusyMs = 2000;

// Waiting for another program: one line saying who holds the file, then
// quiet retries until the deadline.
struct BusyWait {
  std::string path;
  Clock::time_point until;
  bool told = false;

  void tell() {
    if (told) return;
    told = true;
    log::warning("store", "settings file '" + path + "' is in use by " + describeUsers(processesUsing(path)) +
                              "; waiting for it to be closed");
  }
  bool over() const { return Clock::now() >= until; }
};

int waitWhileBusy(void* wait, int) {
  auto* w = static_cast<BusyWait*>(wait);
  if (w->over()) return 0;
  w->tell();
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return 1;
}

struct Attempt {
  Outcome outcome = Outcome::Opened;  // MovedAside here means "damaged"
  std::string detail;
};

Attempt failed(sqlite3* db, int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return {Outcome::Busy, store_db::failure(db, rc)};
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return {Outcome::MovedAside, store_db::failure(db, rc)};
    default:
      return {Outcome::Unusable, store_db::failure(db, rc)};
  }
}

// A table "prefs" with our columns, or an empty database we may set up.
Attempt checkSchema(sqlite3* db) {
  std::vector<std::string> columns, objects;
  if (int rc = store_db::run(db, "SELECT name FROM pragma_table_info('prefs')", &columns); rc != SQLITE_OK)
    return failed(db, rc);
  if (columns.empty()) {
    if (int rc = store_db::run(db, "SELECT name FROM sqlite_master", &objects); rc != SQLITE_OK) return failed(db, rc);
    if (!objects.empty()) return {Outcome::Unusable, "it is another program's database (it has no prefs table)"};
    return {};
  }
  for (const char* need : {"key", "kind", "i", "s"}) {
    bool found = false;
    for (const std::string& c : columns) found = found || c == need;
    if (!found) return {Outcome::Unusable, "it is another program's database (its prefs table has other columns)"};
  }
  return {};
}

Attempt load(sqlite3* db, std::map<std::string, SettingsStore::Value>& values, std::vector<std::string>& notes) {
  sqlite3_stmt* q = nullptr;
  if (int rc = sqlite3_prepare_v2(db, "SELECT key, kind, i, s FROM prefs", -1, &q, nullptr); rc != SQLITE_OK)
    return failed(db, rc);
  int rc;
  while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
    const unsigned char* k = sqlite3_column_text(q, 0);
    if (!k) continue;
    std::string key(reinterpret_cast<const char*>(k));
    if (sqlite3_column_int(q, 1) == 0) {
      const long long stored = sqlite3_column_int64(q, 2);
      values[key] = store_db::toInt(stored);
      if (!store_db::fitsInt(stored))
        notes.push_back("stored '" + key + "' = " + std::to_string(stored) +
                        " is outside the integer range; it reads as " + std::to_string(store_db::toInt(stored)));
    } else {
      const unsigned char* s = sqlite3_column_text(q, 3);
      values[key] = std::string(s ? reinterpret_cast<const char*>(s) : "");
    }
  }
  sqlite3_finalize(q);
  return rc == SQLITE_DONE ? Attempt{} : failed(db, rc);
}

Attempt prepare(SettingsStore::Db& db) {
  const char* upsert =
      "INSERT INTO prefs(key, kind, i, s) VALUES(?1, ?2, ?3, ?4) ON CONFLICT(key) DO UPDATE SET kind=?2, i=?3, s=?4";
  for (auto [sql, st] : {std::pair{upsert, &db.upsert}, std::pair{"DELETE FROM prefs WHERE key = ?1", &db.remove},
                         std::pair{"SELECT kind, i FROM prefs WHERE key = ?1", &db.readInt}}) {
    if (int rc = sqlite3_prepare_v2(db.db, sql, -1, st, nullptr); rc != SQLITE_OK) return failed(db.db, rc);
  }
  return {};
}

// One try at opening, checking and loading; `out` is set only on success.
Attempt tryOpen(const std::string& path, BusyWait& wait, std::unique_ptr<SettingsStore::Db>& out,
                std::map<std::string, SettingsStore::Value>& values) {
  auto db = std::make_unique<SettingsStore::Db>();
  if (int rc = sqlite3_open_v2(path.c_str(), &db->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      rc != SQLITE_OK)
    return failed(db->db, rc);
  sqlite3_busy_handler(db->db, waitWhileBusy, &wait);
  std::vector<std::string> check;
  if (int rc = store_db::run(db->db, "PRAGMA quick_check", &check); rc != SQLITE_OK) return failed(db->db, rc);
  if (check.empty() || check[0] != "ok")
    return {Outcome::MovedAside, "integrity check: " + (check.empty() ? std::string("no answer") : check[0])};
  // Another program's database is left exactly as it is.
  if (Attempt a = checkSchema(db->db); a.outcome != Outcome::Opened) return a;
  // WAL with NORMAL sync: a commit is in the log before the call returns, so
  // killing the process cannot lose it. Taking the write lock now finds a
  // program that would otherwise block every write of the run.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "BEGIN IMMEDIATE"})
    if (int rc = store_db::run(db->db, sql); rc != SQLITE_OK) return failed(db->db, rc);
  if (int rc = store_db::run(
          db->db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, i INTEGER, s TEXT)");
      rc != SQLITE_OK)
    return failed(db->db, rc);
  std::map<std::string, SettingsStore::Value> loaded;
  std::vector<std::string> notes;
  if (Attempt a = load(db->db, loaded, notes); a.outcome != Outcome::Opened) return a;
  if (int rc = store_db::run(db->db, "COMMIT"); rc != SQLITE_OK) return failed(db->db, rc);
  if (Attempt a = prepare(*db); a.outcome != Outcome::Opened) return a;
  sqlite3_busy_timeout(db->db, kWriteBusyMs);
  for (const std::string& n : notes) log::warning("store", n);
  values = std::move(loaded);
  out = std::move(db);
  return {};
}

// Retries while another program holds the file, until the wait is over.
Attempt openWaiting(const std::string& path, std::chrono::milliseconds busyWait,
                    std::unique_ptr<SettingsStore::Db>& out, std::map<std::string, SettingsStore::Value>& values) {
  BusyWait wait{path, Clock::now() + busyWait};
  for (;;) {
    Attempt a = tryOpen(path, wait, out, values);
    if (a.outcome != Outcome::Busy || wait.over()) return a;
    // Some lock states answer "busy" without asking the handler to wait.
    wait.tell();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// Keeps the damaged file (and its log) for inspection under a free name.
bool moveAside(const std::string& path, std::string& aside, std::string& why) {
  std::error_code ec;
  aside = path + ".corrupt";
  for (int n = 1; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n)
    aside = path + ".corrupt." + std::to_string(n);
  fs::rename(path, aside, ec);
  if (ec) {
    why = ec.message();
    return false;
  }
  if (fs::exists(path + "-wal", ec)) fs::rename(path + "-wal", aside + "-wal", ec);
  fs::remove(path + "-shm", ec);
  return true;
}

}  // namespace

SettingsStore::Opened SettingsStore::open(const std::string& path, std::chrono::milliseconds busyWait) {
  const std::string file = "settings file '" + path + "'";
  std::error_code ec;
  if (fs::is_directory(path, ec)) return {nullptr, Outcome::Unusable, file + " is a directory"};
  if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path(), ec);

  std::unique_ptr<SettingsStore> s(new SettingsStore());
  s->path_ = path;
  Attempt a = openWaiting(path, busyWait, s->db_, s->values_);
  if (a.outcome == Outcome::Opened) return {std::move(s), Outcome::Opened, ""};
  if (a.outcome == Outcome::Busy)
    return {nullptr, Outcome::Busy,
            file + " is still in use by " + describeUsers(processesUsing(path)) + "; close it and start again"};
  if (a.outcome == Outcome::Unusable) return {nullptr, Outcome::Unusable, file + " cannot be used: " + a.detail};

  std::string aside, why;
  if (!moveAside(path, aside, why))
    return {nullptr, Outcome::Unusable, file + " is damaged (" + a.detail + ") and cannot be moved aside: " + why};
  log::error("store", file + " is unreadable; moved to '" + aside + "', starting from defaults");
  if (Attempt fresh = openWaiting(path, busyWait, s->db_, s->values_); fresh.outcome != Outcome::Opened)
    return {nullptr, Outcome::Unusable, file + " was moved aside, but a new one cannot be created: " + fresh.detail};
  return {std::move(s), Outcome::MovedAside, ""};
}

}  // namespace pd
