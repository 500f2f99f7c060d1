#pragma once
// The reward server's tables: whether the service is open, the chance of an offer by the day's
// attempt number ("1" to "11"), the daily limit and the reward by claim number ("1" to "N").

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace rewards {

struct RewardTables {
  std::string package = "com.drelmoor.game";
  bool isOpen = true;
  std::map<int, double> probability;  // attempt of the day -> percent, 0 to 100
  int limit = 0;                      // 0: no daily limit
  std::map<int, double> reward;       // claim number -> dollars

  // The status answer: {"code": 1, "is_open", "probability": {"value"}, "limit",
  // "reward": {"value"}} with the keys as decimal text.
  nlohmann::json StatusAnswer() const;
};

// Reads tables from JSON text; false with `error` for anything out of shape (missing or mistyped
// fields, keys that are not 1..N, percentages outside 0..100, negative amounts or limit).
bool ParseTables(const std::string& text, RewardTables& out, std::string& error);
bool LoadTables(const std::string& path, RewardTables& out, std::string& error);

}  // namespace rewards
