#include "game/digsite/dig/cell_clean.h"

#include "framework/world.h"
#include "game/digsite/ground.h"
#include "game/digsite/item.h"
#include "game/progression/level.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor::CellClean {

engine::GameObject* ObjectOf(const EntityPtr& cell) {
  if (!cell) return nullptr;
  auto renderd = cell->Get<RenderdObject>();
  return renderd ? renderd->value.get() : nullptr;
}

void RemoveFind(const EntityPtr& cell) {
  if (!cell || !cell->Has<Item>()) return;
  if (engine::GameObject* obj = ObjectOf(cell)) {
    // Destruction lands at the end of the frame, so a picture removed earlier in this frame is
    // still the first child: skip it.
    for (const auto& child : obj->children()) {
      if (child->destroyRequested()) continue;
      child->Destroy();
      break;
    }
  }
  cell->Remove<Item>();
}

void CleanCell(const EntityPtr& cell) {
  if (!cell) return;
  cell->Remove<HoleType>();
  cell->Remove<Digged>();
  if (auto ground = cell->Get<Ground>()) ground->Reset();
  RemoveFind(cell);
}

int MapNumber(const World& world) {
  EntityPtr g = world.GetGlobal(0);
  auto level = g ? g->Get<Level>() : nullptr;
  return (level ? level->safeLv() : 0) + 1;
}

}  // namespace drelmoor::CellClean
