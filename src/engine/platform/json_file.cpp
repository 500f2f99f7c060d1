/*
 * Parses JSON from text or a file and reports failure through a result and a message. ReadJsonFile
 * checks the path's type and size, reads the bytes, scans their nesting and then parses, stopping
 * at the first step that fails. The scan works on raw text, so over-deep input is refused before
 * values are built.
 */
#include "engine/platform/json_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace engine {

// Only counts brackets: unclosed or mismatched ones are left for the parser to report. With
// maxDepth 2, `[[1]]` passes and `[[[` fails at its third bracket.
bool JsonTextWithinDepth(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so an escaped quote does not end the string.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

bool JsonWithinDepth(const nlohmann::json& value, int maxDepth) {
  std::vector<std::pair<const nlohmann::json*, int>> pending = {{&value, 0}};
  while (!pending.empty()) {
    const auto [at, depth] = pending.back();
    pending.pop_back();
    if (!at->is_structured()) continue;
    // `depth` counts the containers around this one. With maxDepth 1, `[]` passes (0 + 1) and the
    // inner array of `[[]]` fails (1 + 1).
    if (depth + 1 > maxDepth) return false;
    for (const auto& child : *at) pending.emplace_back(&child, depth + 1);
  }
  return true;
}

bool ParseJsonText(std::string_view text, int maxDepth, nlohmann::json& out, std::string& error) {
  if (!JsonTextWithinDepth(text, maxDepth)) {
    error = "nested deeper than " + std::to_string(maxDepth) + " levels";
    return false;
  }
  try {
    out = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

JsonFile ReadJsonFile(const std::string& path, const std::string& what,
                      const JsonFileLimits& limits) {
  namespace fs = std::filesystem;
  JsonFile file;
  const std::string name = what.empty() ? path : what + " " + path;
  auto fail = [&](JsonFile::Problem problem, std::string error) {
    file.problem = problem;
    file.error = std::move(error);
    file.value = nullptr;
    return file;
  };

  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  // Tested before `ec`, which may be set for a missing file too.
  if (status.type() == fs::file_type::not_found)
    return fail(JsonFile::Problem::kMissing, "cannot read " + name + ": there is no such file");
  if (ec) return fail(JsonFile::Problem::kCannotRead, "cannot read " + name + ": " + ec.message());
  if (status.type() != fs::file_type::regular)
    return fail(JsonFile::Problem::kNotAFile, name + " is not a file");
  const auto size = fs::file_size(path, ec);
  // An unknown size is let through here, because the read loop applies the same limit to the bytes
  // it gets.
  if (!ec && size > limits.maxBytes) {
    return fail(JsonFile::Problem::kTooLarge, name + " is too large (" + std::to_string(size) +
                                                  " bytes, at most " +
                                                  std::to_string(limits.maxBytes) + ")");
  }

  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return fail(JsonFile::Problem::kCannotRead,
                "cannot read " + name + ": " + std::strerror(errno));
  }
  std::string text;
  char buffer[1 << 16];
  // A short last chunk makes read() fail with gcount() above zero, and its bytes still count:
  // 70000 bytes arrive as 65536 and then 4464.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, size_t(in.gcount()));
    if (text.size() > limits.maxBytes) {
      return fail(JsonFile::Problem::kTooLarge,
                  name + " is too large (at most " + std::to_string(limits.maxBytes) + " bytes)");
    }
  }
  if (in.bad()) return fail(JsonFile::Problem::kCannotRead, "cannot read " + name);

  // ParseJsonText scans again, but its failure would be reported as kNotJson instead of kTooDeep.
  if (!JsonTextWithinDepth(text, limits.maxDepth)) {
    return fail(JsonFile::Problem::kTooDeep, name + " is nested deeper than " +
                                                 std::to_string(limits.maxDepth) + " levels");
  }
  std::string why;
  if (!ParseJsonText(text, limits.maxDepth, file.value, why))
    return fail(JsonFile::Problem::kNotJson, name + " is not JSON: " + why);
  return file;
}

}  // namespace engine
