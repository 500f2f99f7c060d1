/*
 * Reads the reward tables from JSON, checks them, and builds the status answer sent to the game.
 * LoadTables fetches the file's text, ParseTables checks the fields in turn, and ReadTable checks
 * each numbered table. Values gather in a local RewardTables that replaces the caller's only after
 * every check has passed, so a failed load leaves the old tables as they were.
 */
#include "reward_tables.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/platform/json_read.h"

namespace rewards {
namespace {

// A table {"1": x, "2": y, ...} with keys 1..N in full and values in [lo, hi].
bool ReadTable(const nlohmann::json& j, const char* name, double lo, double hi,
               std::map<int, double>& out, std::string& error) {
  // Refusing an empty object here is also what makes rbegin() valid further down.
  if (!j.is_object() || j.empty()) {
    error = std::string("\"") + name + "\" must be a non-empty object";
    return false;
  }
  out.clear();
  for (const auto& [key, value] : j.items()) {
    // std::stoi stops at the first character that is not a digit and reports how far it got: "3x"
    // gives 3 with one of two characters used, and is refused. An empty key throws and leaves n at
    // 0, which fails the n < 1 test.
    size_t used = 0;
    int n = 0;
    try {
      n = std::stoi(key, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // Turning the number back into text refuses other spellings of it, such as "01" or "+1", so
    // two keys cannot stand for the same number.
    if (used != key.size() || n < 1 || std::to_string(n) != key) {
      error = std::string("\"") + name + "\" has a key that is not a number from 1: " + key;
      return false;
    }
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < lo ||
        value.get<double>() > hi) {
      error = std::string("\"") + name + "\"." + key + " must be a number from " +
              std::to_string(lo) + " to " + std::to_string(hi);
      return false;
    }
    out[n] = value.get<double>();
  }
  // The keys are distinct and at least 1, so the largest equals their count only when none is
  // skipped. Keys 1, 2 and 4 have largest 4 but count 3, and are refused.
  if (out.rbegin()->first != static_cast<int>(out.size())) {
    error = std::string("\"") + name + "\" must have the keys 1 to " + std::to_string(out.size());
    return false;
  }
  return true;
}

}  // namespace

nlohmann::json RewardTables::StatusAnswer() const {
  // Starting from an explicit object makes an empty table come out as {} rather than null.
  nlohmann::json p = nlohmann::json::object();
  for (const auto& [n, v] : probability) p[std::to_string(n)] = v;
  nlohmann::json r = nlohmann::json::object();
  for (const auto& [n, v] : reward) r[std::to_string(n)] = v;
  return {{"code", 1},
          {"is_open", isOpen},
          {"probability", {{"value", p}}},
          {"limit", limit},
          {"reward", {{"value", r}}}};
}

bool ParseTables(const std::string& text, RewardTables& out, std::string& error) {
  nlohmann::json j;
  if (!engine::ReadJson(text, j, error)) return false;
  if (!j.is_object()) {
    error = "the tables must be a JSON object";
    return false;
  }
  RewardTables t;
  // The package is the one optional field; without it the struct's default stays.
  if (j.contains("package")) {
    if (!j["package"].is_string() || j["package"].get<std::string>().empty()) {
      error = "\"package\" must be a non-empty string";
      return false;
    }
    t.package = j["package"].get<std::string>();
  }
  if (!j.contains("is_open") || !j["is_open"].is_boolean()) {
    error = "\"is_open\" must be true or false";
    return false;
  }
  t.isOpen = j["is_open"].get<bool>();
  // The upper bound also guarantees that the value fits the int it is stored in below.
  if (!j.contains("limit") || !j["limit"].is_number_integer() || j["limit"].get<long long>() < 0 ||
      j["limit"].get<long long>() > 1000000) {
    error = "\"limit\" must be a whole number from 0";
    return false;
  }
  t.limit = j["limit"].get<int>();
  // A missing field never reaches ReadTable, so `error` is still empty and gets the "missing"
  // text; otherwise ReadTable's own reason is kept. This needs `error` to be empty when
  // ParseTables is called.
  if (!j.contains("probability") ||
      !ReadTable(j["probability"], "probability", 0, 100, t.probability, error))
    return error.empty() ? (error = "\"probability\" is missing", false) : false;
  // ReadTable has already ruled out gaps, so a count of 11 means exactly the keys 1 to 11. The
  // reward table may have any length from 1.
  if (t.probability.size() != 11) {
    error = "\"probability\" must have the keys 1 to 11";
    return false;
  }
  if (!j.contains("reward") || !ReadTable(j["reward"], "reward", 0, 1e6, t.reward, error))
    return error.empty() ? (error = "\"reward\" is missing", false) : false;
  out = std::move(t);
  return true;
}

bool LoadTables(const std::string& path, RewardTables& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!ParseTables(text.str(), out, error)) {
    // Puts the path before the parser's reason, so the start-up message tells which file is at
    // fault.
    error = path + ": " + error;
    return false;
  }
  return true;
}

}  // namespace rewards
