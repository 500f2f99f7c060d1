#pragma once
// The engine's log: lines go to stderr and, once a data folder is known, to its log file.

#include <string>
#include <string_view>

namespace engine {

void Log(std::string_view line);
// Logs `line` only the first time `key` is seen in this process (missing assets, failing sinks).
void LogOnce(std::string_view key, std::string_view line);
// Also appends every following line to `path`.
void SetLogFile(const std::string& path);
// Silences stderr (the file still receives lines); tests use it to keep output readable.
void SetLogQuiet(bool quiet);

}  // namespace engine
