/*
 * Answers reads from the map values_ and sends changes on to an optional SQLite connection. The
 * setters, deleteKey and preload update the map first and then call write, which informs the
 * observer and stores or deletes one row. addInt and spendInt go through adjust, which rereads the
 * file's value inside a transaction before changing it. When db_ is null the store lives in memory
 * only, yet the observer is still told.
 */
#include "platform/store/settings_store.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "platform/diag/log.h"
#include "platform/store/settings_db.h"

namespace pd {

namespace {

bool exec(sqlite3* db, const char* sql) {
  if (int rc = store_db::run(db, sql); rc != SQLITE_OK) {
    log::error("store", "sqlite: " + store_db::failure(db, rc));
    return false;
  }
  return true;
}

}  // namespace

// Defined here because the unique_ptr member needs the complete Db type to destroy it, and the
// header only declares that type.
SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;

std::unique_ptr<SettingsStore> SettingsStore::inMemory() { return std::unique_ptr<SettingsStore>(new SettingsStore()); }

std::string SettingsStore::defaultPath() {
  namespace fs = std::filesystem;
  fs::path base;
  // A variable that is set but empty counts as unset; with neither usable, the temp directory is
  // the base.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
    base = x;
  else if (const char* h = std::getenv("HOME"); h && *h)
    base = fs::path(h) / ".local" / "share";
  else
    base = fs::temp_directory_path();
  return (base / "partyduel" / "settings.db").string();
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
  // Runs before the clear, because the map supplies the keys to report.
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

// A null v deletes the row. Returns true when there is no file to write.
bool SettingsStore::write(const std::string& key, const Value* v) {
  if (observer_) observer_(key, v);
  if (!db_) return true;
  sqlite3_stmt* st = v ? db_->upsert : db_->remove;
  // SQLite rejects binds on a statement that was stepped and not reset.
  sqlite3_reset(st);
  sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (v) {
    if (const int* i = std::get_if<int>(v)) {
      // Kind 0 marks an integer in column i and kind 1 a string in column s; the other column is
      // set to null so a key that changes type keeps no old value.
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
  const bool ok = sqlite3_step(st) == SQLITE_DONE;
  if (!ok) log::error("store", "write of '" + key + "' failed: " + sqlite3_errmsg(db_->db));
  sqlite3_reset(st);
  return ok;
}

int SettingsStore::addInt(const std::string& key, int delta) { return adjust(key, delta, false).value_or(0); }

bool SettingsStore::spendInt(const std::string& key, int amount) {
  if (amount < 0) {
    log::error("store", "refused to spend " + std::to_string(amount) + " from '" + key + "'");
    return false;
  }
  return adjust(key, -static_cast<long long>(amount), true).has_value();
}

// Returns nullopt only when refuseShort is set and the balance would fall below zero. With 30
// stored and delta -50, spendInt is refused, while addInt stores 0.
std::optional<int> SettingsStore::adjust(const std::string& key, long long delta, bool refuseShort) {
  constexpr long long kTop = std::numeric_limits<int>::max();
  // The value as the file holds it now, read under the write lock; memory
  // only when there is no file or it cannot be read.
  const bool locked = db_ && exec(db_->db, "BEGIN IMMEDIATE");
  std::optional<long long> stored;
  bool ok = locked;
  if (locked) {
    sqlite3_stmt* st = db_->readInt;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW && sqlite3_column_int(st, 0) == 0) stored = sqlite3_column_int64(st, 1);
    ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
    sqlite3_reset(st);
  }
  if (!ok) {
    auto it = values_.find(key);
    if (it != values_.end() && std::holds_alternative<int>(it->second)) stored = std::get<int>(it->second);
  }
  // Some errors make SQLite roll back by itself; autocommit being on again shows that no
  // transaction is left to end.
  auto release = [&] {
    if (locked && !sqlite3_get_autocommit(db_->db)) exec(db_->db, "ROLLBACK");
  };

  const long long base = std::clamp(stored.value_or(0), 0LL, kTop);
  if (stored && *stored != base)
    log::warning("store", "'" + key + "' held " + std::to_string(*stored) + "; counted as " + std::to_string(base));
  if (refuseShort && base + delta < 0) {
    release();
    // Another process may have changed the row, so memory takes over the value just read.
    if (stored) values_[key] = store_db::toInt(*stored);
    return std::nullopt;
  }
  // The sum is 64-bit, so it cannot overflow before the clamp: 2147483647 plus 1 stays 2147483647.
  const Value next = static_cast<int>(std::clamp(base + delta, 0LL, kTop));
  values_[key] = next;
  // Without a file the write only tells the observer.
  if (!db_) write(key, &next);
  // A failed write skips the commit, and the block below then rolls back.
  if (ok) ok = write(key, &next) && exec(db_->db, "COMMIT");
  if (db_ && !ok) {
    release();
    log::error("store",
               "'" + key + "' is " + std::to_string(std::get<int>(next)) + " for this run only: it could not be saved");
  }
  return std::get<int>(next);
}

}  // namespace pd
