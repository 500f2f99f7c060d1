/*
 * Keeps one row per device in an SQLite table, with a mutex around every use of the connection.
 * Open has to succeed before the other calls, which each prepare, run and finalize their own
 * statement under the lock. Register reports failure through `error`, while the two readers fall
 * back to a fixed value.
 */
#include "device_store.h"

#include <ctime>

namespace rewards {

// SQLite usually hands back a handle even when opening fails, so this also releases the connection
// after a failed Open.
DeviceStore::~DeviceStore() {
  if (db_) sqlite3_close(db_);
}

bool DeviceStore::Open(const std::string& path, std::string& error) {
  std::lock_guard lock(mutex_);
  if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
    error = "cannot open " + path + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
    return false;
  }
  // Waits up to two seconds for a lock held by another connection before failing. It is set first
  // so that it covers the schema statements too.
  sqlite3_busy_timeout(db_, 2000);
  char* message = nullptr;
  const char* schema =
      "PRAGMA journal_mode=WAL;"
      "CREATE TABLE IF NOT EXISTS devices ("
      " device_id TEXT PRIMARY KEY, package TEXT NOT NULL, gold_coin INTEGER NOT NULL,"
      " first_seen INTEGER NOT NULL, last_seen INTEGER NOT NULL);";
  if (sqlite3_exec(db_, schema, nullptr, nullptr, &message) != SQLITE_OK) {
    error = std::string("cannot prepare ") + path + ": " + (message ? message : "?");
    // SQLite allocates the message, so it must be freed here; sqlite3_free accepts null.
    sqlite3_free(message);
    return false;
  }
  return true;
}

bool DeviceStore::Register(const std::string& deviceId, const std::string& package,
                           int64_t goldCoin, std::string& error) {
  std::lock_guard lock(mutex_);
  sqlite3_stmt* st = nullptr;
  // One statement covers new and known devices. A device registered at time 100 and again at 500
  // keeps first_seen 100 and gets last_seen 500, because the update leaves first_seen out.
  const char* sql =
      "INSERT INTO devices (device_id, package, gold_coin, first_seen, last_seen)"
      " VALUES (?1, ?2, ?3, ?4, ?4)"
      " ON CONFLICT(device_id) DO UPDATE SET package = ?2, gold_coin = ?3, last_seen = ?4";
  if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  // SQLITE_TRANSIENT makes SQLite copy the text, so the statement does not depend on the caller's
  // strings.
  sqlite3_bind_text(st, 1, deviceId.data(), static_cast<int>(deviceId.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(st, 2, package.data(), static_cast<int>(package.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(st, 3, goldCoin);
  sqlite3_bind_int64(st, 4, static_cast<int64_t>(std::time(nullptr)));
  const bool ok = sqlite3_step(st) == SQLITE_DONE;
  // The message is read before finalizing, as later calls on the connection may replace it.
  if (!ok) error = sqlite3_errmsg(db_);
  sqlite3_finalize(st);
  return ok;
}

int64_t DeviceStore::GoldCoin(const std::string& deviceId) {
  std::lock_guard lock(mutex_);
  sqlite3_stmt* st = nullptr;
  // Stays -1 for an unknown device and for a failed query alike. HandleUser refuses negative
  // balances, so -1 cannot be mistaken for one it recorded.
  int64_t value = -1;
  if (sqlite3_prepare_v2(db_, "SELECT gold_coin FROM devices WHERE device_id = ?1", -1, &st,
                         nullptr) != SQLITE_OK)
    return value;
  sqlite3_bind_text(st, 1, deviceId.data(), static_cast<int>(deviceId.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(st) == SQLITE_ROW) value = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  return value;
}

// A failed query also gives 0, so 0 does not prove that the table is empty.
int64_t DeviceStore::DeviceCount() {
  std::lock_guard lock(mutex_);
  sqlite3_stmt* st = nullptr;
  int64_t value = 0;
  if (sqlite3_prepare_v2(db_, "SELECT COUNT(*) FROM devices", -1, &st, nullptr) != SQLITE_OK)
    return value;
  if (sqlite3_step(st) == SQLITE_ROW) value = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  return value;
}

}  // namespace rewards
