#pragma once
// A row of ints held by reference. Copies of a row share its storage, so a component that is
// handed a row of the saved progress (the upgrade counters of the current map) writes straight
// into it, and the next save picks the change up.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

namespace drelmoor {

class IntRow {
 public:
  // An empty row (no entries).
  IntRow() : IntRow(0) {}
  // A new row of `size` zeros, shared with nobody yet.
  explicit IntRow(size_t size) : data_(std::make_shared<std::vector<int>>(size, 0)) {}

  size_t size() const { return data_->size(); }
  bool empty() const { return data_->empty(); }

  // Unchecked, like a vector's.
  int& operator[](size_t i) { return (*data_)[i]; }
  const int& operator[](size_t i) const { return (*data_)[i]; }
  // Checked: throws std::out_of_range past the end.
  int& at(size_t i) { return data_->at(i); }
  const int& at(size_t i) const { return data_->at(i); }

  int* begin() { return data_->data(); }
  int* end() { return data_->data() + data_->size(); }
  const int* begin() const { return data_->data(); }
  const int* end() const { return data_->data() + data_->size(); }

  // A copy of the entries.
  std::vector<int> values() const { return *data_; }
  // True when both handles refer to the same storage.
  bool SameAs(const IntRow& other) const { return data_ == other.data_; }

 private:
  std::shared_ptr<std::vector<int>> data_;
};

}  // namespace drelmoor
