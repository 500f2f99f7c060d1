#include "game/run/end/over_line_system.h"

namespace drelmoor {

void OverLineSystem::update(float) {
  const EntityPtr& g = global();
  auto& show = g->Need<ShowLine>();
  auto& line = g->Need<OverLineUI>();
  if (show.id < 0) show.id = 0;
  if (show.id >= static_cast<int>(line.objs.size())) {
    g->Remove<ShowLine>();
    return;
  }
  // One segment every frame, however long the frame was.
  if (engine::GameObject* segment = line.objs[static_cast<size_t>(show.id)].get())
    segment->SetActive(true);
  ++show.id;
  show.add = 0;
}

}  // namespace drelmoor
