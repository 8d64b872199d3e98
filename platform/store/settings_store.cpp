#include "platform/store/settings_store.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>

#include "platform/diag/log.h"

namespace pd {

struct SettingsStore::Db {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  ~Db() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    if (db) sqlite3_close(db);
  }
};

namespace {

bool exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    log::error("store", std::string("sqlite: ") + (err ? err : "?"));
    sqlite3_free(err);
    return false;
  }
  return true;
}

// Opens, checks and loads the file; any failure leaves `out` empty.
bool tryOpen(const std::string& path, std::unique_ptr<SettingsStore::Db>& out,
             std::map<std::string, SettingsStore::Value>& values) {
  auto db = std::make_unique<SettingsStore::Db>();
  if (sqlite3_open_v2(path.c_str(), &db->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return false;
  sqlite3_busy_timeout(db->db, 2000);
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db->db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return false;
  bool ok = sqlite3_step(check) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  if (!ok) return false;
  // WAL with NORMAL sync: a commit is in the log before the call returns, so
  // killing the process cannot lose it.
  if (!exec(db->db, "PRAGMA journal_mode=WAL") || !exec(db->db, "PRAGMA synchronous=NORMAL") ||
      !exec(db->db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, i INTEGER, s TEXT)"))
    return false;
  sqlite3_stmt* q = nullptr;
  if (sqlite3_prepare_v2(db->db, "SELECT key, kind, i, s FROM prefs", -1, &q, nullptr) != SQLITE_OK) return false;
  int rc;
  while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
    const unsigned char* k = sqlite3_column_text(q, 0);
    if (!k) continue;
    std::string key(reinterpret_cast<const char*>(k));
    if (sqlite3_column_int(q, 1) == 0) {
      values[key] = static_cast<int>(sqlite3_column_int64(q, 2));
    } else {
      const unsigned char* s = sqlite3_column_text(q, 3);
      values[key] = std::string(s ? reinterpret_cast<const char*>(s) : "");
    }
  }
  sqlite3_finalize(q);
  if (rc != SQLITE_DONE) return false;
  if (sqlite3_prepare_v2(db->db, "INSERT INTO prefs(key, kind, i, s) VALUES(?1, ?2, ?3, ?4) "
                                 "ON CONFLICT(key) DO UPDATE SET kind=?2, i=?3, s=?4",
                         -1, &db->upsert, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db->db, "DELETE FROM prefs WHERE key = ?1", -1, &db->remove, nullptr) != SQLITE_OK)
    return false;
  out = std::move(db);
  return true;
}

}  // namespace

SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;

std::unique_ptr<SettingsStore> SettingsStore::inMemory() { return std::unique_ptr<SettingsStore>(new SettingsStore()); }

std::string SettingsStore::defaultPath() {
  namespace fs = std::filesystem;
  fs::path base;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
    base = x;
  else if (const char* h = std::getenv("HOME"); h && *h)
    base = fs::path(h) / ".local" / "share";
  else
    base = fs::temp_directory_path();
  return (base / "partyduel" / "settings.db").string();
}

std::unique_ptr<SettingsStore> SettingsStore::openFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::unique_ptr<SettingsStore> s(new SettingsStore());
  s->path_ = path;
  std::error_code ec;
  if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path(), ec);
  if (tryOpen(path, s->db_, s->values_)) return s;
  s->values_.clear();
  s->db_.reset();
  // Keep the damaged file for inspection and start from defaults.
  std::string aside = path + ".corrupt";
  for (int n = 1; fs::exists(aside, ec); ++n) aside = path + ".corrupt." + std::to_string(n);
  fs::rename(path, aside, ec);
  fs::remove(path + "-wal", ec);
  fs::remove(path + "-shm", ec);
  log::error("store", "settings file '" + path + "' is unreadable; moved to '" + aside + "', starting from defaults");
  if (!tryOpen(path, s->db_, s->values_)) {
    log::error("store", "cannot create '" + path + "'; settings will not persist this run");
    s->db_.reset();
    s->values_.clear();
  }
  return s;
}

int SettingsStore::getInt(const std::string& key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : def;
}

std::string SettingsStore::getString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : def;
}

void SettingsStore::setInt(const std::string& key, int value) {
  Value v = value;
  values_[key] = v;
  write(key, &v);
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
  Value v = value;
  values_[key] = v;
  write(key, &v);
}

bool SettingsStore::hasKey(const std::string& key) const { return values_.count(key) > 0; }

void SettingsStore::deleteKey(const std::string& key) {
  values_.erase(key);
  write(key, nullptr);
}

void SettingsStore::deleteAll() {
  if (observer_)
    for (const auto& [key, value] : values_) observer_(key, nullptr);
  values_.clear();
  if (db_) exec(db_->db, "DELETE FROM prefs");
}

void SettingsStore::save() {}

void SettingsStore::preload(const std::map<std::string, Value>& values) {
  for (const auto& [k, v] : values) {
    values_[k] = v;
    write(k, &v);
  }
}

void SettingsStore::write(const std::string& key, const Value* v) {
  if (observer_) observer_(key, v);
  if (!db_) return;
  sqlite3_stmt* st = v ? db_->upsert : db_->remove;
  sqlite3_reset(st);
  sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (v) {
    if (const int* i = std::get_if<int>(v)) {
      sqlite3_bind_int(st, 2, 0);
      sqlite3_bind_int64(st, 3, *i);
      sqlite3_bind_null(st, 4);
    } else {
      const std::string& s = std::get<std::string>(*v);
      sqlite3_bind_int(st, 2, 1);
      sqlite3_bind_null(st, 3);
      sqlite3_bind_text(st, 4, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
  }
  if (sqlite3_step(st) != SQLITE_DONE)
    log::error("store", "write of '" + key + "' failed: " + sqlite3_errmsg(db_->db));
  sqlite3_reset(st);
}

}  // namespace pd
