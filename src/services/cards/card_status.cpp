/*
 * Parses the reward server's answer into a CardStatus and looks up chances and rewards in it.
 * Fields are read in order of dependence: the code, then the open flag, then the limit and tables,
 * so a closed service needs no tables.
 */
#include "services/cards/card_status.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/json_read.h"

namespace drelmoor {
namespace {

constexpr int kLastProbabilityKey = 11;

// {"value": {"key": number, ...}} with every number finite and in [lo, hi].
bool ReadTable(const nlohmann::json& root, const char* name, double lo, double hi,
               std::map<std::string, double>& out, std::string& error) {
  const auto at = root.find(name);
  if (at == root.end()) {
    error = std::string("no \"") + name + "\" table";
    return false;
  }
  // at->end() stands for "not found" when the entry is no object, so the test below covers both
  // cases.
  const auto value = at->is_object() ? at->find("value") : at->end();
  if (!at->is_object() || value == at->end() || !value->is_object()) {
    error = std::string("\"") + name + "\" is not an object with a \"value\" object";
    return false;
  }
  for (const auto& [key, v] : value->items()) {
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < lo ||
        v.get<double>() > hi) {
      error = std::string("\"") + name + "\".\"value\".\"" + key + "\" is not a number from " +
              std::to_string(lo);
      return false;
    }
    // Entries before a bad one are already stored, which does no harm because the caller discards
    // the whole status on failure.
    out[key] = v.get<double>();
  }
  return true;
}

}  // namespace

std::string ProbabilityKey(int todayCount) {
  // Clamped at both ends: 0 gives "1", 7 gives "7" and 15 gives "11".
  return std::to_string(std::clamp(todayCount, 1, kLastProbabilityKey));
}

double CardStatus::Chance(int todayCount) const {
  const auto it = probability.find(ProbabilityKey(todayCount));
  return it == probability.end() ? 0 : it->second;
}

std::optional<double> CardStatus::Reward(int count) const {
  // Unlike the chance table, the count is not clamped, so a claim past the end of the table has no
  // reward.
  const auto it = reward.find(std::to_string(count));
  if (it == reward.end()) return std::nullopt;
  return it->second;
}

bool ReadCardStatus(const std::string& body, CardStatus& out, std::string& error) {
  nlohmann::json j;
  if (!engine::ReadJson(body, j, error)) return false;
  if (!j.is_object()) {
    error = "the answer is not a JSON object";
    return false;
  }
  CardStatus s;
  if (const auto code = j.find("code"); code != j.end()) {
    if (!code->is_number_integer()) {
      error = "\"code\" is not a whole number";
      return false;
    }
    // Read in the wide type so that a large code such as 4294967297 cannot shrink to 1.
    const auto v = code->get<long long>();
    s.code = v == 1 ? 1 : 0;
  }
  // With another code "is_open" is not looked at, so a wrong type there is no error.
  if (s.code == 1) {
    if (const auto open = j.find("is_open"); open != j.end()) {
      if (!open->is_boolean()) {
        error = "\"is_open\" is not true or false";
        return false;
      }
      s.isOpen = open->get<bool>();
    }
  }
  if (s.open()) {
    if (const auto limit = j.find("limit"); limit != j.end()) {
      // The range is checked in the wide type before the cast to int below.
      if (!limit->is_number_integer() || limit->get<long long>() < 0 ||
          limit->get<long long>() > std::numeric_limits<int>::max()) {
        error = "\"limit\" is not a whole number from 0";
        return false;
      }
      s.limit = static_cast<int>(limit->get<long long>());
    }
    // Both tables are required once the service is open, though an empty "value" object passes and
    // gives a chance of 0.
    if (!ReadTable(j, "probability", 0, 100, s.probability, error)) return false;
    if (!ReadTable(j, "reward", 0, std::numeric_limits<double>::max(), s.reward, error))
      return false;
  }
  // Assigned only at the end, so `out` keeps its old content when reading fails.
  out = std::move(s);
  return true;
}

}  // namespace drelmoor
