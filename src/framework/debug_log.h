#pragma once
// The on-screen debug log: a queue of failure texts (start-up failures land here) that a debug
// overlay shows; every line also goes to the engine's log.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace drelmoor {

class DebugLog {
 public:
  // The oldest lines are dropped beyond this many.
  static constexpr size_t kMaxLines = 100;

  static void Add(std::string text);
  static const std::deque<std::string>& lines();
  // Hands out the queued lines and empties the queue.
  static std::vector<std::string> TakeAll();
  static void Clear();
};

}  // namespace drelmoor
