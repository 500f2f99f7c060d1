/*
 * Each update walks the anchors in HoleConfig, looks up the shape for the anchor's type and marks
 * the cells at its offsets as Digged, taking out their finds. Progress is kept only in the Digged
 * markers, so a pass that could not finish a shape is simply repeated from the first offset on the
 * next update.
 */
#include "game/digsite/dig/create_hole_system.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/digsite/dig/cell_clean.h"
#include "game/digsite/ground.h"

namespace drelmoor {
namespace {

// An empty shape counts as complete, so its anchor is dropped without digging.
bool IsComplete(const Grounds& grounds, const Id& id, const std::vector<engine::Vec2i>& shape) {
  for (const engine::Vec2i& o : shape) {
    EntityPtr cell = grounds.Get(id.x + o.x, id.y + o.y);
    if (!cell || !cell->Has<Digged>()) return false;
  }
  return true;
}

}  // namespace

void CreateHoleSystem::update(float) {
  HoleConfig& holes = global()->Need<HoleConfig>();
  const Grounds& grounds = global()->Need<Grounds>();

  // Anchors to drop are collected here and erased after the loop, because erasing inside it would
  // invalidate its iterators.
  std::vector<EntityPtr> done;
  for (const EntityPtr& anchor : holes.entities) {
    auto hole = anchor ? anchor->Get<HoleType>() : nullptr;
    auto id = anchor ? anchor->Get<Id>() : nullptr;
    if (!hole || !id) {
      done.push_back(anchor);
      continue;
    }
    if (hole->type < 0 || hole->type >= static_cast<int>(holes.basicTypes.size())) {
      engine::Log("cavity at (" + std::to_string(id->x) + ", " + std::to_string(id->y) +
                  ") has the unknown shape " + std::to_string(hole->type) + "; dropped");
      done.push_back(anchor);
      continue;
    }
    const auto& shape = holes.basicTypes[hole->type];
    // Tested before digging, so a cavity finished in this pass leaves the list on the next update.
    if (IsComplete(grounds, *id, shape)) {
      done.push_back(anchor);
      continue;
    }
    for (const engine::Vec2i& o : shape) {
      EntityPtr cell = grounds.Get(id->x + o.x, id->y + o.y);
      // Later offsets wait too, even where their cells exist: with the third of five missing, only
      // the first two are dug.
      if (!cell) break;  // the rest of the shape is not generated yet
      if (cell->Has<Digged>()) continue;
      cell->Add<Digged>();
      CellClean::RemoveFind(cell);
    }
  }

  if (done.empty()) return;
  std::erase_if(holes.entities, [&](const EntityPtr& e) {
    return std::find(done.begin(), done.end(), e) != done.end();
  });
}

}  // namespace drelmoor
