#include "services/analytics/json_lines_file.h"

#include <cstdio>

#include "engine/core/log.h"

namespace drelmoor {

bool JsonLinesFile::Append(const nlohmann::json& object) {
  // Invalid UTF-8 in a value is replaced rather than thrown about: a log line is never worth a
  // lost game.
  const std::string line =
      object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  // Without a path (no data folder) every line is dropped, reported like a file that fails.
  std::FILE* f = path_.empty() ? nullptr : std::fopen(path_.c_str(), "ab");
  bool ok = f != nullptr;
  if (f) {
    ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    ok = std::fclose(f) == 0 && ok;
  }
  if (!ok && !failed_)
    engine::Log(path_.empty() ? std::string("no file to write events to: events are dropped")
                              : "cannot write " + path_ + ": events are dropped");
  failed_ = failed_ || !ok;
  return ok;
}

}  // namespace drelmoor
