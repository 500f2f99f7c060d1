#pragma once
// Reads saved int keys through their type and their range.

#include <climits>
#include <string>

namespace engine {
class Store;
}

namespace drelmoor {

// A value of another type than int is logged once with its key and stored value; a float with a
// whole value or plain decimal text is taken at that value, anything else reads as the key's
// default. A value outside its range is brought into it (logged with the others when the reader
// reports). Either way the store keeps a copy of its file before it is next written
// (`progress.db.before-repair`), so no original is lost without a copy. Without a store every key
// reads as its default.
class SavedInts {
 public:
  explicit SavedInts(engine::Store* store) : store_(store) {}

  int Read(const std::string& key, int def, int lo = INT_MIN, int hi = INT_MAX);
  // Notes a value the caller brought into line by a rule of its own (a level on a locked map).
  void Corrected(const std::string& key, int stored, int value);
  // Logs the values brought into range since the last report.
  void Report();

 private:
  void Repair(const std::string& why);

  engine::Store* store_;
  std::string corrections_;
};

}  // namespace drelmoor
