#pragma once
// Reading JSON that came from outside (server answers): the nesting depth is checked on the raw
// text before anything is built, so a hostile answer cannot exhaust the stack or the memory of
// the parser, and malformed text is an error with a reason, never an exception.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kMaxJsonDepth = 64;

// The deepest nesting of arrays and objects in `text` (brackets inside strings do not count);
// stops counting once `limit` is passed.
int JsonDepth(std::string_view text, int limit = kMaxJsonDepth);

// Parses `text` into `out`. False, with `error` set, for text nested deeper than `maxDepth`
// or not JSON at all.
bool ReadJson(std::string_view text, nlohmann::json& out, std::string& error,
              int maxDepth = kMaxJsonDepth);

}  // namespace engine
