#include "engine/platform/store.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/platform/browser_storage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The type column of the table; the value column keeps the value with its own SQLite type.
// Written as the index of the value's alternative in Store::Value.
enum ValueType : int { kInt = 0, kFloat = 1, kString = 2 };
static_assert(std::is_same_v<std::variant_alternative_t<kInt, Store::Value>, int> &&
              std::is_same_v<std::variant_alternative_t<kFloat, Store::Value>, float> &&
              std::is_same_v<std::variant_alternative_t<kString, Store::Value>, std::string>);

// A second copy of the game holding the write lock gets this long before a commit gives up.
constexpr int kBusyTimeoutMs = 500;

// Suffixes of the files SQLite keeps beside the database.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Errors that say the file itself is not a usable store, as opposed to a busy, full, read-only or
// unreachable disk, a missing right or too few file descriptors.
bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A path as an SQLite URI ("file:" and the path with reserved characters escaped).
std::string FileUri(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += char(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri;
}

// True when a log beside the database holds something that reading the database alone would
// miss.
bool HasWalContent(const std::string& path) {
  std::error_code ec;
  const fs::path wal = path + "-wal";
  return fs::is_regular_file(wal, ec) && fs::file_size(wal, ec) > 0;
}

std::string Describe(sqlite3* db, int rc) {
  std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return text + " (code " + std::to_string(rc) + ")";
}

// Runs one statement and reads its first column of every row into `rows` when given.
int Exec(sqlite3* db, const char* sql, std::vector<std::string>* rows = nullptr) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (rows) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      rows->emplace_back(text ? reinterpret_cast<const char*>(text) : "",
                         size_t(sqlite3_column_bytes(stmt, 0)));
    }
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Steps a prepared statement to its end and resets it for the next use.
int Run(sqlite3_stmt* stmt) {
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

int BindKey(sqlite3_stmt* stmt, const std::string& key) {
  return sqlite3_bind_text(stmt, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
}

bool SameValue(const Store::Value& a, const Store::Value& b) {
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    // Bit patterns, so that -0 replaces 0 and a NaN is never taken for an unchanged value.
    float fb = std::get<float>(b);
    return !std::isnan(*fa) && std::memcmp(fa, &fb, sizeof(float)) == 0;
  }
  return a == b;
}

}  // namespace

Store::Store(std::string path) : path_(std::move(path)) {
  Open();
}

Store::~Store() {
  if (dirty()) Commit();
  Close();
}

int Store::GetInt(const std::string& key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : def;
}

float Store::GetFloat(const std::string& key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string Store::GetString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : def;
}

bool Store::HasKey(const std::string& key) const {
  return values_.count(key) != 0;
}

void Store::SetInt(const std::string& key, int value) {
  Set(key, value);
}
void Store::SetFloat(const std::string& key, float value) {
  Set(key, value);
}
void Store::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

void Store::Set(const std::string& key, Value value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (SameValue(it->second, value)) return;
    it->second = std::move(value);
  } else {
    values_.emplace(key, std::move(value));
  }
  MarkChanged(key);
}

void Store::DeleteKey(const std::string& key) {
  if (values_.erase(key)) MarkChanged(key);
}

void Store::DeleteAll() {
  values_.clear();
  changed_.clear();
  clearAll_ = true;
}

bool Store::Commit() {
  if (!dirty()) return true;
  if (access_ == Access::kMemory) {
    changed_.clear();
    clearAll_ = false;
    return true;
  }
  if (access_ == Access::kLeftAlone) return false;
  if (access_ != Access::kWritable && !Reopen()) return false;
  if (repairCopyWanted_) MakeRepairCopy();
  if (!WriteChanges()) return false;
  changed_.clear();
  clearAll_ = false;
  PersistBrowserStorage();
  if (failing_) {
    Log("store: saving to " + path_ + " works again");
    failing_ = false;
  }
  return true;
}

void Store::KeepCopyBeforeRepair(const std::string& why) {
  if (access_ == Access::kMemory || access_ == Access::kNotCreated || !repairCopy_.empty() ||
      repairCopyWanted_)
    return;
  Log("store: " + why + "; keeping a copy of " + path_ + " before it is written");
  repairCopyWanted_ = true;
  if (db_) MakeRepairCopy();
}

bool Store::MakeRepairCopy() {
  if (!db_) return false;
  std::string dest = path_ + ".before-repair";
  for (int n = 2; Exists(dest); ++n) {
    if (n > 1000) {
      Log("store: no free name for a copy of " + path_);
      return false;
    }
    dest = path_ + ".before-repair-" + std::to_string(n);
  }
  // A copy through SQLite holds what the log holds too, in one file of its own.
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_bind_text(stmt, 1, dest.data(), int(dest.size()), SQLITE_TRANSIENT);
  if (rc == SQLITE_OK) rc = Run(stmt);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_OK) {
    Log("store: cannot copy " + path_ + " to " + dest + ": " + Describe(db_, rc));
    std::error_code ec;
    fs::remove(dest, ec);
    return false;
  }
  repairCopy_ = dest;
  repairCopyWanted_ = false;
  Log("store: copied " + path_ + " to " + dest);
  return true;
}

bool Store::Reopen() {
  // A file that appeared since the start was made by someone else: not ours to write over.
  if (access_ == Access::kNotCreated && Exists(path_)) {
    Log("store: " + path_ + " appeared while the game ran; it is left as it is and this " +
        "session's progress is not saved");
    access_ = Access::kLeftAlone;
    return false;
  }
  std::error_code ec;
  fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  std::string why;
  if (OpenDatabase(OpenMode::kReopen, &why) != OpenStatus::kOk) {
    Close();
    return false;
  }
  access_ = Access::kWritable;
  Log("store: " + path_ + " can be written now; saving the pending progress");
  return true;
}

bool Store::WriteChanges() {
  int rc = Run(begin_);
  if (rc == SQLITE_OK && clearAll_) rc = Run(eraseAll_);
  for (auto it = changed_.begin(); rc == SQLITE_OK && it != changed_.end(); ++it) {
    const std::string& key = it->first;
    auto found = values_.find(key);
    if (found == values_.end()) {
      rc = BindKey(erase_, key);
      if (rc == SQLITE_OK) rc = Run(erase_);
      continue;
    }
    rc = BindKey(upsert_, key);
    const Value& value = found->second;
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert_, 2, int(value.index()));
    if (rc == SQLITE_OK) {
      if (const int* i = std::get_if<int>(&value)) {
        rc = sqlite3_bind_int(upsert_, 3, *i);
      } else if (const float* f = std::get_if<float>(&value)) {
        rc = sqlite3_bind_double(upsert_, 3, double(*f));  // a NaN is stored as NULL
      } else {
        const std::string& s = std::get<std::string>(value);
        rc = sqlite3_bind_text(upsert_, 3, s.data(), int(s.size()), SQLITE_TRANSIENT);
      }
    }
    if (rc == SQLITE_OK) rc = Run(upsert_);
  }
  if (rc == SQLITE_OK) rc = Run(commit_);
  if (rc == SQLITE_OK) return true;

  std::string why = Describe(db_, rc);
  if (!sqlite3_get_autocommit(db_)) Run(rollback_);
  if (!failing_) {
    Log("store: saving to " + path_ + " failed: " + why +
        "; the changes stay pending for the next commit");
    failing_ = true;
  }
  return false;
}

void Store::Open() {
  if (path_.empty()) return;

  fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty()) {
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) {
      Log("store: cannot create the folder " + parent.string() + " (" + ec.message() +
          "); progress is kept in memory and saving is tried again at every commit");
      access_ = Access::kNotCreated;
      return;
    }
  }

  for (int attempt = 0; attempt < 2; ++attempt) {
    const bool existed = Exists(path_);
    std::string why;
    OpenStatus status = OpenDatabase(OpenMode::kLoad, &why);
    if (status == OpenStatus::kOk) {
      access_ = Access::kWritable;
      if (repairCopyWanted_) MakeRepairCopy();
      return;
    }
    Close();
    values_.clear();
    repairCopyWanted_ = false;
    if (status == OpenStatus::kDamaged && attempt == 0) {
      std::string moveWhy;
      if (!MoveAside(&moveWhy)) {
        Log("store: " + path_ + " is damaged (" + why + ") and cannot be moved aside (" +
            moveWhy + "); it is left as it is and this session's progress is not saved");
        access_ = Access::kLeftAlone;
        return;
      }
      Log("store: " + path_ + " is damaged (" + why + "); moved it aside to " + movedAside_ +
          " and started a fresh store");
      continue;
    }
    if (!existed && !Exists(path_)) {
      Log("store: cannot create " + path_ + ": " + why +
          "; progress is kept in memory and saving is tried again at every commit");
      access_ = Access::kNotCreated;
      return;
    }
    // Intact as far as anyone can tell, but not open for writing: read it as it is.
    std::string readWhy;
    repairCopyWanted_ = false;
    OpenStatus read = OpenDatabase(OpenMode::kReadOnly, &readWhy);
    if (read != OpenStatus::kOk && !HasWalContent(path_)) {
      Close();
      read = OpenDatabase(OpenMode::kImmutable, &readWhy);
    }
    Close();
    if (read == OpenStatus::kOk) {
      Log("store: " + path_ + " cannot be opened for writing (" + why +
          "); playing on with the saved progress, which is saved again as soon as the file can "
          "be written (tried at every commit)");
      access_ = Access::kReadOnly;
      return;
    }
    values_.clear();
    Log("store: " + path_ + " left as it is: it cannot be opened (" + why + "; reading: " +
        readWhy + "); nothing is written over it and this session's progress is not saved");
    access_ = Access::kLeftAlone;
    return;
  }
  access_ = Access::kLeftAlone;
}

Store::OpenStatus Store::OpenDatabase(OpenMode mode, std::string* why) {
  const bool existed = Exists(path_);
  const bool writing = mode == OpenMode::kLoad || mode == OpenMode::kReopen;
  // A file that was not there cannot be damaged: whatever fails is the folder or the disk.
  auto fail = [&](int rc, std::string text) {
    *why = std::move(text);
    return existed && IsDamage(rc) ? OpenStatus::kDamaged : OpenStatus::kUnavailable;
  };
  // The file answered, but with something that is not a store of ours.
  auto damaged = [&](std::string text) {
    *why = std::move(text);
    return existed ? OpenStatus::kDamaged : OpenStatus::kUnavailable;
  };

  int flags = SQLITE_OPEN_READONLY;
  std::string name = path_;
  if (mode == OpenMode::kLoad) flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  // A file that was read before is written to again only where it still is.
  if (mode == OpenMode::kReopen)
    flags = SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE);
  if (mode == OpenMode::kImmutable) {
    // Reads the database file alone, without its lock or log files: for a folder where those
    // cannot be made, when no log holds anything of its own.
    flags |= SQLITE_OPEN_URI;
    name = FileUri(path_) + "?immutable=1";
  }
  int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) return fail(rc, Describe(db_, rc));
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // Nothing is written to the file before it has passed its checks, and closing must not fold
  // the WAL into it either: a damaged file is moved aside exactly as it was found.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  std::vector<std::string> rows;
  rc = Exec(db_, "PRAGMA quick_check", &rows);
  if (rc != SQLITE_OK) return fail(rc, Describe(db_, rc));
  if (rows.size() != 1 || rows[0] != "ok") {
    return damaged("integrity check failed: " +
                   (rows.empty() ? std::string("no answer") : rows[0]));
  }
  // SQLite opens a file it may not write read-only without a word.
  if (writing && sqlite3_db_readonly(db_, "main") == 1) {
    *why = "the file is read-only";
    return OpenStatus::kUnavailable;
  }

  sqlite3_stmt* tables = nullptr;
  int tableCount = 0;
  bool haveTable = false;
  rc = sqlite3_prepare_v2(db_,
                          "SELECT count(*), count(*) FILTER (WHERE name = 'kv') FROM "
                          "sqlite_schema WHERE type = 'table'",
                          -1, &tables, nullptr);
  if (rc == SQLITE_OK && (rc = sqlite3_step(tables)) == SQLITE_ROW) {
    tableCount = sqlite3_column_int(tables, 0);
    haveTable = sqlite3_column_int(tables, 1) > 0;
    rc = SQLITE_OK;
  }
  sqlite3_finalize(tables);
  if (rc != SQLITE_OK) return fail(rc, Describe(db_, rc));
  if (!haveTable && tableCount > 0) {
    return damaged("a database of something else: it has tables but no store table");
  }

  if (haveTable && mode != OpenMode::kReopen) {
    OpenStatus loaded = Load(why);
    if (loaded != OpenStatus::kOk) return existed ? loaded : OpenStatus::kUnavailable;
  }
  if (!writing) return OpenStatus::kOk;
  // A table of the same name with other columns or keys: not a store of ours.
  if (haveTable && (rc = PrepareStatements()) != SQLITE_OK) {
    if ((rc & 0xff) == SQLITE_ERROR) return damaged("unexpected table layout: " + Describe(db_, rc));
    return fail(rc, Describe(db_, rc));
  }

  // WAL with synchronous=NORMAL: a commit is in the WAL (in the operating system's hands) before
  // it returns, so it survives the game being killed; only a power cut can cost the last
  // commits, and even then the store opens with the values of an earlier whole commit.
  rows.clear();
  rc = Exec(db_, "PRAGMA journal_mode=WAL", &rows);
  if (rc != SQLITE_OK) return fail(rc, Describe(db_, rc));
  if (rows.empty() || rows[0] != "wal") {
    Log("store: " + path_ + " cannot use a write-ahead log (journal mode " +
        (rows.empty() ? std::string("unknown") : rows[0]) + ")");
  }
  rc = Exec(db_, "PRAGMA synchronous=NORMAL");
  if (rc != SQLITE_OK) return fail(rc, Describe(db_, rc));
  if (!haveTable) {
    rc = Exec(db_,
              "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT "
              "NULL, value)");
    if (rc != SQLITE_OK) return fail(rc, Describe(db_, rc));
    if ((rc = PrepareStatements()) != SQLITE_OK) return fail(rc, Describe(db_, rc));
  }

  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return OpenStatus::kOk;
}

int Store::PrepareStatements() {
  struct Prepared {
    sqlite3_stmt** stmt;
    const char* sql;
  };
  const Prepared statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_,
       "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&erase_, "DELETE FROM kv WHERE key = ?1"},
      {&eraseAll_, "DELETE FROM kv"},
  };
  for (const Prepared& p : statements) {
    int rc = sqlite3_prepare_v3(db_, p.sql, -1, SQLITE_PREPARE_PERSISTENT, p.stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

Store::OpenStatus Store::Load(std::string* why) {
  values_.clear();
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM kv", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    *why = "unexpected table layout: " + Describe(db_, rc);
    return IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR ? OpenStatus::kDamaged
                                                      : OpenStatus::kUnavailable;
  }
  std::string skipped;  // the keys, for the log
  int skippedCount = 0;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const char* k = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    std::string key(k ? k : "", size_t(sqlite3_column_bytes(stmt, 0)));
    int type = sqlite3_column_int(stmt, 1);
    int stored = sqlite3_column_type(stmt, 2);
    if (type == kInt && stored == SQLITE_INTEGER) {
      sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        values_[key] = int(v);
        continue;
      }
    } else if (type == kFloat && stored == SQLITE_FLOAT) {
      values_[key] = float(sqlite3_column_double(stmt, 2));
      continue;
    } else if (type == kFloat && stored == SQLITE_NULL) {
      values_[key] = std::numeric_limits<float>::quiet_NaN();
      continue;
    } else if (type == kString && stored == SQLITE_TEXT) {
      const char* s = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
      values_[key] = std::string(s ? s : "", size_t(sqlite3_column_bytes(stmt, 2)));
      continue;
    }
    ++skippedCount;
    if (!skipped.empty()) skipped += ", ";
    skipped += "\"" + key + "\"";
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    *why = Describe(db_, rc);
    values_.clear();
    return IsDamage(rc) ? OpenStatus::kDamaged : OpenStatus::kUnavailable;
  }
  if (!skipped.empty()) {
    Log("store: " + path_ + " has " + std::to_string(skippedCount) +
        " entries of an unknown kind, ignored: " + skipped);
    repairCopyWanted_ = true;  // made once the file is open for writing
  }
  return OpenStatus::kOk;
}

bool Store::MoveAside(std::string* why) {
  std::string dest;
  for (int n = 1;; ++n) {
    if (n > 100000) {
      *why = "no free name";
      return false;
    }
    dest = path_ + ".corrupt-" + std::to_string(n);
    bool taken = Exists(dest);
    for (const char* side : kSideFiles) taken = taken || Exists(dest + side);
    if (!taken) break;
  }
  std::error_code ec;
  fs::rename(path_, dest, ec);
  if (ec) {
    *why = ec.message();
    return false;
  }
  movedAside_ = dest;
  // The log and lock files belong to the moved file; left behind, the log would be replayed
  // into the fresh store.
  for (const char* side : kSideFiles) {
    std::string from = path_ + side;
    if (!Exists(from)) continue;
    fs::rename(from, dest + side, ec);
    if (!ec) continue;
    fs::remove(from, ec);
    if (Exists(from)) {
      *why = "cannot move or remove " + from;
      return false;
    }
  }
  return true;
}

void Store::Close() {
  for (sqlite3_stmt** stmt : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &eraseAll_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

}  // namespace engine
