#pragma once
// The one reader of the JSON files the game and its tools are handed (settings, automation
// scripts, presets, replays): every problem comes back as a clear message naming the file, never
// as an exception.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonFileLimits {
  size_t maxBytes = size_t(64) << 20;
  // Arrays and objects inside one another; deeper texts are refused before they are parsed.
  int maxDepth = 64;
};

struct JsonFile {
  enum class Problem { kNone, kMissing, kNotAFile, kCannotRead, kTooLarge, kTooDeep, kNotJson };
  Problem problem = Problem::kNone;
  nlohmann::json value;  // null unless the file was read and parsed
  // "<what> <file> is not a file", "cannot read <what> <file>: ...", "<what> <file> is not JSON:
  // ...", and so on.
  std::string error;
  bool ok() const { return problem == Problem::kNone; }
};

// Reads and parses `path`; `what` names the kind of file in messages ("script", "preset").
JsonFile ReadJsonFile(const std::string& path, const std::string& what = "",
                      const JsonFileLimits& limits = {});

// Parses `text`, refusing nesting deeper than `maxDepth`; false (with `error`) when it cannot.
bool ParseJsonText(std::string_view text, int maxDepth, nlohmann::json& out, std::string& error);

// True when no array or object in `text` lies more than `maxDepth` deep (strings are skipped).
bool JsonTextWithinDepth(std::string_view text, int maxDepth);
// The same for a parsed value (walked without recursion, so any depth can be asked about).
bool JsonWithinDepth(const nlohmann::json& value, int maxDepth);

}  // namespace engine
