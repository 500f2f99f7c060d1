/*
 * Measures nesting on the raw text first and hands it to the parser only when it passes, so every
 * refusal leaves `out` null.
 */
#include "engine/platform/json_read.h"

namespace engine {

int JsonDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > deepest) deepest = depth;
        // Stops at the first level past the limit: with limit 2, "[[[[" returns 3, enough for
        // ReadJson to refuse it.
        if (deepest > limit) return deepest;
        break;
      case ']':
      case '}':
        // Without the check, stray closers would hide depth: "]][[" would count as 0, not 2.
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return deepest;
}

bool ReadJson(std::string_view text, nlohmann::json& out, std::string& error, int maxDepth) {
  if (JsonDepth(text, maxDepth) > maxDepth) {
    error = "JSON nested deeper than " + std::to_string(maxDepth);
    out = nullptr;
    return false;
  }
  out = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (out.is_discarded()) {
    error = "malformed JSON";
    out = nullptr;
    return false;
  }
  return true;
}

}  // namespace engine
