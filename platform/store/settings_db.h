#pragma once
// The SQLite side of the settings store, shared by opening and writing.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/store/settings_store.h"

namespace pd {

struct SettingsStore::Db {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* readInt = nullptr;
  ~Db() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    sqlite3_finalize(readInt);
    // Closing inside a transaction rolls it back.
    if (db) sqlite3_close(db);
  }
};

namespace store_db {

// Runs `sql` to its end, keeping the first column of each row; returns the
// SQLite result code (SQLITE_OK when every statement finished).
int run(sqlite3* db, const char* sql, std::vector<std::string>* rows = nullptr);
// The SQLite message for the last failure on `db`, or for `rc` alone.
std::string failure(sqlite3* db, int rc);
// Stored integers are 64-bit; the store hands out 32-bit ones.
int toInt(long long v);
bool fitsInt(long long v);

}  // namespace store_db
}  // namespace pd
