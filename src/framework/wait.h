#pragma once
// One-shot timers: a `Wait` on an entity of its own runs its callback once its time is up, and
// the entity leaves the world. `WorldEx::Wait` creates such an entity.

#include <functional>
#include <utility>

#include "framework/component.h"
#include "framework/filter.h"
#include "framework/system.h"

namespace drelmoor {

struct Wait : IComponent {
  float add = 0;  // seconds elapsed
  float max = 0;  // seconds to wait
  std::function<void()> call;

  // Sets the time and the callback; the elapsed time is kept.
  void wait(float time, std::function<void()> action) {
    max = time;
    call = std::move(action);
  }
  void ReStart() { add = 0; }
};

// Per frame: adds the tick to every Wait; when `add` reaches `max` the entity leaves the world
// and the callback runs. The entity goes first, so a callback that fails still fires only once
// and does not stop the frames that follow.
class WaitSystem : public UpdateSystem {
 public:
  struct CF : IFilteComponent<Wait> {};
  using Filters = FilterSet<CF>;
  void update(float tick) override;
};

}  // namespace drelmoor
