/*
 * Helpers that run SQL text to its end, turn failures into messages and narrow 64-bit integers to
 * int.
 */
#include "platform/store/settings_db.h"

#include <algorithm>
#include <limits>

namespace pd {

namespace store_db {

int run(sqlite3* db, const char* sql, std::vector<std::string>* rows) {
  while (sql && *sql) {
    sqlite3_stmt* st = nullptr;
    // Prepare moves sql past the statement it compiled, which is how the loop walks through text
    // holding several statements.
    if (int rc = sqlite3_prepare_v2(db, sql, -1, &st, &sql); rc != SQLITE_OK) return rc;
    if (!st) break;  // trailing space or comment
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
      if (rows) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        rows->push_back(t ? reinterpret_cast<const char*>(t) : "");
      }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return rc;
  }
  return SQLITE_OK;
}

std::string failure(sqlite3* db, int rc) {
  // The connection's message is preferred; the generic text for rc serves when db is null or
  // records no error.
  if (db && sqlite3_errcode(db) != SQLITE_OK) return sqlite3_errmsg(db);
  return sqlite3_errstr(rc);
}

bool fitsInt(long long v) { return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max(); }

// Clamps instead of wrapping: 3000000000 becomes 2147483647.
int toInt(long long v) {
  return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace store_db

}  // namespace pd
