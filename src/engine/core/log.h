#pragma once
// The engine's log: lines go to stderr and, once a data folder is known, to its log file.
//
// Every line has a level. Debug lines (the game's own diagnostics) are dropped unless the log
// is verbose (`--verbose`, or the setting "log.verbose"); the others always pass. In the file a
// line reads "2026-12-25T18:54:32.123Z INFO  text" (UTC); on stderr "[drelmoor] text", with the
// level named for all but info lines. The file is kept bounded: when it passes kMaxFileBytes it
// becomes `path`.1 (replacing the older one) and a new file is started.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

inline constexpr uintmax_t kMaxLogFileBytes = 1024 * 1024;

void Log(LogLevel level, std::string_view line);
// An info line.
void Log(std::string_view line);
inline void LogDebug(std::string_view line) { Log(LogLevel::Debug, line); }
inline void LogWarning(std::string_view line) { Log(LogLevel::Warning, line); }
inline void LogError(std::string_view line) { Log(LogLevel::Error, line); }
// Logs `line` only the first time `key` is seen in this process (missing assets, failing sinks).
void LogOnce(std::string_view key, std::string_view line);
// Also appends every following line to `path` (rotated as above).
void SetLogFile(const std::string& path);
// Silences stderr (the file still receives lines); tests use it to keep output readable.
void SetLogQuiet(bool quiet);
// Lets debug lines through (true) or drops them (false, the default).
void SetLogVerbose(bool verbose);
bool LogVerbose();

}  // namespace engine
