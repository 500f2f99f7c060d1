#pragma once
// Every movement of gold goes to the analytics: "AddGold" when gold is booked into the balance,
// "SubGold" when it is spent, each with the integer parameter "value".

#include <functional>
#include <string>

namespace drelmoor {

struct LogGold {
  // Sends one event with one integer parameter: (event, parameter name, value).
  using Service = std::function<void(const std::string&, const std::string&, int)>;

  // Where the events go. Unset, events are dropped: the game keeps none back for later.
  // The analytics service joins here: its start-up sets `service`.
  static Service service;

  // Gold booked into the balance (run earnings, discovery bonus, offline payout).
  static void Add(int v);
  // Gold spent on an upgrade.
  static void Sub(int v);
};

}  // namespace drelmoor
