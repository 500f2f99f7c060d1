#pragma once
// The persistent key-value store of saved progress: int, float and string values by key.
//
// Writes land in memory at once; `Commit()` writes every change since the last commit to SQLite
// (WAL journal) in one transaction, so a killed game leaves the values of some whole commit. The
// engine commits at the end of every frame that changed something, and at once on focus loss,
// background and quit.
//
// Only a file that SQLite reads and finds malformed (not a database, a failed integrity check, a
// table that is not ours) is damage: it is moved aside (logged) and a fresh store is used. An
// intact file that cannot be opened for writing (a read-only folder, a full disk, a folder where
// its log belongs) is read as it is; play goes on with it in memory and every commit tries again
// to open it for writing. A file that cannot be read at all is left where it is (logged) and
// nothing is ever written over it.

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Store {
 public:
  using Value = std::variant<int, float, std::string>;

  // Opens or creates the store at `path`; an empty path keeps everything in memory only.
  explicit Store(std::string path);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // A value of another type than asked for reads as the default.
  int GetInt(const std::string& key, int def = 0) const;
  float GetFloat(const std::string& key, float def = 0) const;
  std::string GetString(const std::string& key, const std::string& def = "") const;
  bool HasKey(const std::string& key) const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  // Sets a value of whichever type it holds.
  void Set(const std::string& key, Value value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Every key with its value, in key order.
  const std::map<std::string, Value>& values() const { return values_; }

  // True when something changed since the last commit.
  bool dirty() const { return !changed_.empty() || clearAll_; }
  // Writes the changes in one transaction; false (logged) when the write failed, in which case
  // the changes stay pending for the next commit.
  bool Commit();

  const std::string& path() const { return path_; }
  // Where a damaged file was moved at open, or empty.
  const std::string& movedAsideTo() const { return movedAside_; }

  // Asks for a copy of the file as it was loaded (`path` + ".before-repair", or the first free
  // numbered name after it) before anything is written over it: a reader that could not take a
  // stored value as it is calls it, so that the next save never destroys the only original.
  // Made at once when the file is open for writing, otherwise before the first write; once per
  // store. `why` goes to the log.
  void KeepCopyBeforeRepair(const std::string& why);
  // Where that copy was made, or empty.
  const std::string& repairCopy() const { return repairCopy_; }

  // How the file is held.
  enum class Access {
    kMemory,      // no path: nothing is written anywhere
    kWritable,    // open for writing
    kReadOnly,    // read, not yet writable: every commit tries to open it for writing
    kNotCreated,  // there was no file and none could be made: every commit tries again
    kLeftAlone,   // a file that could not be read: never written, never replaced
  };
  Access access() const { return access_; }

 private:
  // How an attempt to open the file went.
  enum class OpenStatus { kOk, kDamaged, kUnavailable };
  enum class OpenMode { kLoad, kReopen, kReadOnly, kImmutable };

  void Open();
  OpenStatus OpenDatabase(OpenMode mode, std::string* why);
  OpenStatus Load(std::string* why);
  // Tries to open the file for writing again, keeping the values in memory.
  bool Reopen();
  int PrepareStatements();
  bool MoveAside(std::string* why);
  void Close();
  void MarkChanged(const std::string& key) { changed_[key] = true; }
  bool WriteChanges();
  // Makes the copy KeepCopyBeforeRepair asked for; false (logged) when it cannot.
  bool MakeRepairCopy();

  std::string path_;
  std::string movedAside_;
  Access access_ = Access::kMemory;
  std::string repairCopy_;
  bool repairCopyWanted_ = false;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  std::map<std::string, Value> values_;
  std::map<std::string, bool> changed_;  // keys written or deleted since the last commit
  bool clearAll_ = false;
  bool failing_ = false;       // the last commit failed; repeats of the failure are not logged
};

}  // namespace engine
