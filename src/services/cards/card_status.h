#pragma once
// The reward server's status answer as the game reads it, checked before use: a wrong type
// anywhere the game looks makes the whole answer malformed (logged, no offer), never a guess.

#include <map>
#include <optional>
#include <string>

namespace drelmoor {

struct CardStatus {
  int code = 0;         // 1: the service answers; anything else: no service
  bool isOpen = false;  // the service is open (read only when code is 1)
  // Attempt of the day ("1" to "11") -> percent chance of an offer.
  std::map<std::string, double> probability;
  int limit = 0;  // attempts per day that may still lead to an offer; 0: no limit
  // Claim number ("1", "2", ...) -> dollars.
  std::map<std::string, double> reward;

  // Open for offers: code 1 and open.
  bool open() const { return code == 1 && isOpen; }
  // The chance at today's attempt `todayCount` (from "1", attempts past the eleventh use "11");
  // 0 when the table has no entry.
  double Chance(int todayCount) const;
  // The reward of claim `count`, when the table has one.
  std::optional<double> Reward(int count) const;
};

// Reads `body`. A missing "code", "is_open" or "limit" reads as 0 or false; the tables are read
// only when the service is open. False with `error` for text that is not JSON (or nested too
// deep), is not an object, or has fields of the wrong type or out of range (a chance outside
// 0..100, a negative limit or reward).
bool ReadCardStatus(const std::string& body, CardStatus& out, std::string& error);

// The key of the chance table for today's attempt `todayCount`: "1" to "11".
std::string ProbabilityKey(int todayCount);

}  // namespace drelmoor
