#pragma once
// The persistent key-value store of saved progress: int, float and string values by key.
//
// Writes land in memory at once; `Commit()` writes every change since the last commit to SQLite
// (WAL journal) in one transaction, so a killed game leaves the values of some whole commit. The
// engine commits at the end of every frame that changed something, and at once on focus loss,
// background and quit. A file that cannot be opened or fails its integrity check is moved aside
// (logged) and a fresh store is used.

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

 private:
  // How an attempt to open the file went.
  enum class OpenStatus { kOk, kDamaged, kUnavailable };

  bool Open();
  OpenStatus OpenDatabase(std::string* why);
  OpenStatus Load(std::string* why);
  int PrepareStatements();
  bool MoveAside(std::string* why);
  void Close();
  void MarkChanged(const std::string& key) { changed_[key] = true; }
  bool WriteChanges();

  std::string path_;
  std::string movedAside_;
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
  bool noDiskLogged_ = false;  // the file could not be opened and Commit has said so once
};

}  // namespace engine
