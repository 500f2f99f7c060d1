#pragma once
// The ways a simulated player plays: how it digs (by hand at its own pace, or with auto-dig
// whenever it has uses), what it buys between runs (the cheapest upgrade it can pay, or the one
// that adds the most depth per gold), and whether it watches the videos the game offers.

#include <optional>
#include <string>
#include <vector>

namespace balance {

enum class Digging { Hand, Auto };
enum class Buying { Cheapest, BestValue };

struct Policy {
  std::string name;
  Digging digging = Digging::Hand;
  Buying buying = Buying::Cheapest;
  bool videos = false;
};

// Every policy, in the order the report lists them: hand|auto - cheapest|value - videos|novideos.
const std::vector<Policy>& Policies();
// The policy of that name, or nothing.
std::optional<Policy> FindPolicy(const std::string& name);
// The names, comma separated, for messages.
std::string PolicyNames();

}  // namespace balance
