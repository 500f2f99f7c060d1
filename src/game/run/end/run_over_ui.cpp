/*
 * Moves the collected labels into one flat ItemRun list and sets the replay's step time.
 */
#include "game/run/end/run_over_ui.h"

#include "toolkit/animators/animator_components.h"

namespace drelmoor {

void RunOverUI::Execute() {
  const EntityPtr& g = global();
  auto run = g->Get<ItemRun>();
  if (!run) run = g->Add<ItemRun>();
  auto clock = g->Get<TimeCount>();
  if (!clock) clock = g->Add<TimeCount>();
  clock->time = kReplayStep;

  auto& collection = g->Need<ItemCollection>();
  for (auto& [type, labels] : collection.values)
    run->items.insert(run->items.end(), labels.begin(), labels.end());
  // Emptied after the copy, so a later call cannot queue the same labels twice.
  collection.values.clear();
}

}  // namespace drelmoor
