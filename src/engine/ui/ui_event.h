#pragma once
// A list of callbacks a widget runs when something happens to it (a click, a value change).
// Listeners may add or remove listeners while they run; the change applies from the next call.

#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener l) {
    if (l) listeners_.push_back(std::move(l));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    if (listeners_.empty()) return;
    const std::vector<Listener> now = listeners_;
    for (const Listener& l : now) l(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
