#pragma once
// An append-only file of JSON objects, one per line (the local analytics sinks write to it). A
// file that cannot be opened or written is reported once in the log; the caller plays on.

#include <nlohmann/json.hpp>
#include <string>

namespace drelmoor {

class JsonLinesFile {
 public:
  // An empty `path` drops every line (reported once, as a failing file).
  explicit JsonLinesFile(std::string path) : path_(std::move(path)) {}

  // Appends `object` as one line and flushes it. False when the line could not be written.
  bool Append(const nlohmann::json& object);

  const std::string& path() const { return path_; }
  // The file failed at least once (and was reported).
  bool failed() const { return failed_; }

 private:
  std::string path_;
  bool failed_ = false;
};

}  // namespace drelmoor
